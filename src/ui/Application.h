#pragma once

class QApplication;

// What every window of the game expects of the application: its name and the design font.
void SetUpApplication(QApplication& application);
