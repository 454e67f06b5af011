#pragma once
class QWidget;

// The edition's application style sheet (editions 1 and 2 bring their own,
// the others run without one).
void applyFirmStyle(int firm);
// The common window icon alone.
void setProgramWindowIcon(QWidget *window);
