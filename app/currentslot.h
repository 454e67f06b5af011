#pragma once

class ShellState;

// Printer line width of the selected slot's model; 0 when no slot is selected.
int currentPrinterLineWidth(const ShellState &shell);
