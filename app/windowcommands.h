#pragma once
// What each menu action does: one list, an action a row, connected once the
// window's frame is built. "Help" and "Restart Application With Admin
// Rights", which the rules take out of every menu, run nothing.

class MainWindow;

void connectMenuCommands(MainWindow &window);
