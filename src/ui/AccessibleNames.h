#pragma once

class TForm1;

// Names the main window's screens, pictures and controls for screen readers: each after
// what it shows or does, each edit box after its caption.
void NameForAccessibility(TForm1& window);
