#pragma once
// A device as it leaves the factory: departments and system parameters
// programmed, so a person trying the program against the emulator reads
// full tables. Tests start from empty tables and preset their own rows.

class Emulator;
class ItemTables;
class ParamTables;

void presetFactoryTables(const Emulator &emu, ParamTables &params, ItemTables &items);
