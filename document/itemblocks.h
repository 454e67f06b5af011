#pragma once
// Table items whose memory comes from blocks of many items, for the fills of
// large tables. Millions of small allocations each touch fresh pages one at
// a time, and those page faults are most of what the first fill of a big
// table costs; a block is faulted in at once (as huge pages where the system
// has them). The items are ordinary QTableWidgetItems to everyone else
// (type(), clone(), delete); a block goes back to the system when its last
// item is deleted. GUI thread only, like the tables.

class QTableWidgetItem;

namespace doc {

// False under the address sanitizer, which checks each item on its own.
bool blockItemsUsed();
// A copy of the prototype (values and flags, as clone() makes it) in a block.
QTableWidgetItem* newBlockItem(const QTableWidgetItem& prototype);
// Blocks in use now (for tests).
int itemBlockCount();

} // namespace doc
