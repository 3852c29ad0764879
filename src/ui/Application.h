#pragma once

#include <QStringList>

class QApplication;

// What every window of the game expects of the application: its name and the design font.
void SetUpApplication(QApplication& application);

// Whether the program was started as the sound server: its first argument is "/SOUND",
// in any case and with any blanks around it.
bool SoundServerRole(const QStringList& arguments);
