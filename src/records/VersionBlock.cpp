#include "VersionBlock.h"

// The version the title window reads back from this program's file.
QUORVEX_VERSION_BLOCK(QUORVEX_VERSION);
