#pragma once
// The journal readers as the main window opens them: each made on the
// window's DialogHost, run modally and gone once it closes.

struct DialogHost;

namespace jrn {

// "Read EJT from SD Card", the journal read dialog of most countries.
void runJournalReadDialog(const DialogHost &host);

} // namespace jrn
