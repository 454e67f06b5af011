#pragma once
// The journal readers and the journal's upkeep as the main window opens
// them: each made on the window's DialogHost, run modally and gone once it
// closes.

struct DialogHost;

namespace jrn {

// "Read EJT from SD Card", the journal read dialog of most countries.
void runJournalReadDialog(const DialogHost &host);
// The same of Bulgarian devices with the euro firmware.
void runBgJournalReadDialog(const DialogHost &host);
// The same of Ethiopian partner-edition devices.
void runEtJournalReadDialog(const DialogHost &host);
// "Service Fill Records".
void runJournalFillDialog(const DialogHost &host);
// "EJT Free Lines".
void runJournalFreeLinesDialog(const DialogHost &host);
// The viewer of a Polish device's journal copies kept on the PC.
void runPolishJournalViewer(const DialogHost &host);

} // namespace jrn
