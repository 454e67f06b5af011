/*
 * Keeps the built-in device models as a constant table of plain values and turns it, on first use,
 * into one read-only list of CEcrFirmPars shared by every caller. A lookup then picks rows by
 * country and firm and answers with positions in that list instead of copied records. The position
 * is the only link between table, list and lookup, so the order of the rows carries meaning. It
 * counts a second time when models in this order are given to matchModel: a name that fits two
 * rows goes to the earlier one.
 */
#include "catalogue/modelcatalogue.h"

namespace {

// One table line in plain types, so the table needs no Qt objects until modelCatalogue() builds
// them. The rows are filled by position: a new, moved or removed field means changing every row,
// and two swapped neighbours of type int, such as variant and country, would still compile. The
// patterns are raw strings, so "\." reaches the regular expression as an escaped dot, whereas "\n"
// in displayNames is an ordinary string's real line break. checksumKind is a bare int that is cast
// later without a range check; the rows use 0, 1 and, in row 64 only, 2.
struct Row
{
    // The family number that matchModel compares in its first pass and that
    // modelTypeOfHardwareCode() returns: hardware code 0x0A gives 14, the number of the Dravo M
    // rows. It is no key, as many rows share one value and differ in country, variant or pattern.
    // The two sets of numbers do not cover each other. The hardware table never yields 4 to 7 or
    // 24, and it yields 18, for which there is no row, so a search with family 18 can succeed only
    // in the second pass, by pattern.
    int modelType;
    int variant;
    int country;
    const char *displayNames; // several names joined by "\n"
    const char *pattern;
    const char *modelCode;
    int sysParamCount;
    int firm;
    bool fastBaud;
    int fiveByteDates;
    int checksumKind;
};

// type, var, country, names, pattern, code, sp, firm, fast baud, five-byte dates, checksum; // row
const Row rows[] = {
    // 16 Albania
    {14, 0, 16, "Dravo M", R"(^DravoM-)", "DravoM", 1, 0, true, 0, 0}, // 0
    // 43 Argentina
    {10, 0, 43, "Selvan M", R"(^SelvanM-3\.00AR)", "SelvanM", 1, 0, true, 0, 0}, // 1
    // 35 Austria
    {1, 0, 35, "Selvan S", R"(^SelvanS)", "SelvanS", 23, 0, true, 0, 0},           // 2
    {9, 0, 35, "QEL 2007 GPRS", R"(^QEL 2007)", "QEL2007GPRS", 23, 1, true, 0, 0}, // 3
    {24, 0, 35, "New model", R"()", "device", 1, 9, true, 0, 0},                   // 4
    // 6 Bulgaria
    {14, 1, 6, "Dravo M 01\nDravo M 02\nDravo M 03\nDravo M", R"(^DravoM ONL)", "DravoM", 1, 0, true, 0, 0},      // 5
    {14, 0, 6, "Dravo M-KL", R"(^DravoM-)", "DravoM", 23, 0, true, 0, 0},                                         // 6
    {13, 1, 6, "Dravo S 01\nDravo S 03\nDravo S", R"(^DravoS ONL)", "DravoS", 1, 0, true, 0, 0},                  // 7
    {13, 0, 6, "Dravo S-KL", R"(^DravoS-)", "DravoS", 23, 0, true, 0, 0},                                         // 8
    {4, 1, 6, "Orbix 01", R"(^Orbix ONL01)", "Orbix", 1, 0, false, 1, 0},                                         // 9
    {4, 0, 6, "Quorin Orbix 01-KL\nQuorin Orbix-KL", R"(^(Orbix-4\.21BG|4\.21BG))", "Orbix", 90, 0, false, 1, 0}, // 10
    {0, 1, 6, "Orbix SX 01\nOrbix SX 03\nOrbix SX", R"(^Orbix ONL)", "OrbixSX", 1, 0, true, 0, 0},                // 11
    {0, 0, 6, "Orbix SX-KL", R"(^Orbix-3\.00BG)", "OrbixSX", 27, 0, true, 0, 0},                                  // 12
    {5, 0, 6, "Quorin HV 307", R"(^HV307)", "HV307", 90, 0, false, 1, 0},                                         // 13
    {3, 1, 6, "JW 1200C", R"(^JW1200C ONL)", "JW1200", 26, 0, true, 0, 0},                                        // 14
    {3, 0, 6, "JW1200C-KL", R"(^JW1200C-)", "JW1200", 26, 0, true, 0, 0},                                         // 15
    {3, 0, 6, "Quorin JW1200-KL\nQuorin JW1200B-KL\nQuorin JW1200B1-KL", R"(^JW1200)", "JW1200", 46, 0, false, 1,
     0},                                                                     // 16
    {2, 1, 6, "JW 1300", R"(^JW1300 ONL)", "JW1300", 26, 0, true, 0, 0},     // 17
    {2, 0, 6, "JW1300-KL", R"(^JW1300)", "JW1300", 26, 0, true, 0, 0},       // 18
    {15, 1, 6, "JW 21 01", R"(^JW21 ONL)", "KV21", 5, 0, true, 0, 0},        // 19
    {7, 1, 6, "Nimra C 01", R"(^NimraC ONL)", "NimraC", 90, 0, false, 1, 0}, // 20
    {7, 0, 6, "Quorin Nimra C-KL\nQuorin NimraC-01 KL", R"(^(NimraC-1\.00BG|NimraC|1\.00BG))", "NimraC", 90, 0, false,
     1, 0},                                                                                               // 21
    {10, 1, 6, "Selvan M 01", R"(^SelvanM ONL)", "SelvanM", 1, 0, true, 0, 0},                            // 22
    {10, 0, 6, "Selvan M-KL\nSelvan M 01-KL\nSelvan MX-KL", R"(^SelvanM)", "SelvanM", 26, 0, true, 0, 0}, // 23
    {1, 1, 6, "Selvan S 01", R"(^SelvanS ONL01)", "SelvanS", 1, 0, true, 0, 0},                           // 24
    {1, 0, 6, "Selvan S-KL\nSelvan S 01-KL", R"(^SelvanS-1\.01BG)", "SelvanS", 26, 0, true, 0, 0},        // 25
    {1, 1, 6, "Selvan SA", R"(^SelvanSA ONL01)", "SelvanSA", 1, 0, true, 0, 0},                           // 26
    {1, 0, 6, "Selvan SA-KL", R"(^SelvanS-2\.00BG)", "SelvanSA", 30, 0, true, 0, 0},                      // 27
    {11, 0, 6, "Quorin Kipa KL", R"(^(Kipa-|Kipa AZ-))", "Kipa", 37, 0, false, 0, 0},                     // 28
    {11, 1, 6, "Quorin Kipa EUR", R"(^(Kipa AZ_EUR-))", "Kipa", 31, 0, false, 0, 0},                      // 29
    {4, 12, 6, "Quorin Ruvo", R"(^Orbix-4\.12BG)", "Orbix", 0, 0, false, 1, 0},                           // 30
    {0, 12, 6, "Quorin Ruvo EUR", R"(^Orbix IO_AUXILIARY)", "OrbixSX", 0, 0, true, 0, 0},                 // 31
    {19, 13, 6, "Quorin Tolvi Pro", R"(^TolviPro-)", "TolviPro", 1, 0, true, 0, 0},                       // 32
    {20, 13, 6, "Quorin Tolvi +", R"(^TolviPlus-)", "TolviPlus", 1, 0, true, 0, 0},                       // 33
    {21, 13, 6, "Quorin Tolvi ", R"(^Tolvi-)", "Tolvi", 1, 0, true, 0, 0},                                // 34
    {22, 13, 6, "Quorin Tolvi S", R"(^Quorin Tolvi S)", "TolviS", 1, 0, true, 0, 0},                      // 35
    {23, 13, 6, "Quorin Tolvi S+", R"(^Quorin Tolvi S+)", "TolviSPlus", 1, 0, true, 0, 0},                // 36
    {8, 0, 6, "Morvita 12KL", R"(^Zorva)", "Zorva", 30, 2, false, 0, 0},                                  // 37
    {12, 0, 6, "R64 DRNQ-KL", R"(^R64-)", "R64", 26, 1, true, 0, 0},                                      // 38
    {9, 0, 6, "QEL 2007 KL\nQEL 2007 BG-KL", R"(^QEL 2007 GPRS)", "QEL2007GPRS", 26, 1, true, 0, 0},      // 39
    {9, 1, 6, "QEL 2007 BG", R"(^(QEL 2007 BG ONL|QEL 2007 ONLAZ))", "QEL2007GPRS", 1, 1, true, 0, 0},    // 40
    {12, 1, 6, "QEL R64 DRNQ", R"(^R64 ONL)", "R64", 1, 1, true, 0, 0},                                   // 41
    {16, 1, 6, "QEL R96", R"(^R96 ONL)", "R96", 1, 1, true, 0, 0},                                        // 42
    {24, 1, 6, "New model", R"(^)", "device", 1, 9, true, 1, 0},                                          // 43
    // 14 Czech Republic
    {0, 0, 14, "Orbix SX", R"(^Orbix-)", "OrbixSX", 24, 0, true, 0, 0},            // 44
    {0, 0, 14, "Orbix SX", R"(^Orbix-1\.01CZ-PA)", "OrbixSX", 24, 3, true, 0, 0},  // 45
    {1, 0, 14, "Selvan S", R"(^SelvanS)", "SelvanS", 24, 0, true, 0, 0},           // 46
    {1, 0, 14, "Selvan S", R"(^SelvanS-1\.01CZ-PA)", "SelvanS", 1, 3, true, 0, 0}, // 47
    {10, 0, 14, "Selvan M", R"(^SelvanM)", "SelvanM", 23, 0, true, 0, 0},          // 48
    {12, 0, 14, "R64", R"(^R64)", "R64", 24, 1, true, 0, 0},                       // 49
    {9, 0, 14, "QEL 2007 GPRS", R"(^QEL 2007)", "QEL2007GPRS", 24, 1, true, 0, 0}, // 50
    {24, 0, 14, "New model", R"()", "device", 1, 9, true, 0, 0},                   // 51
    // 41 Costa Rica
    {10, 0, 41, "Selvan M", R"(^SelvanM)", "SelvanM", 1, 0, true, 0, 0}, // 52
    {24, 0, 41, "New model", R"()", "device", 1, 9, true, 0, 0},         // 53
    // 28 Ecuador
    {0, 0, 28, "Orbix SX", R"(^Orbix-)", "OrbixSX", 23, 0, true, 0, 0}, // 54
    {24, 0, 28, "New model", R"()", "device", 1, 9, true, 0, 0},        // 55
    // 45 Estonia
    {10, 0, 45, "Selvan M", R"(^SelvanM)", "SelvanM", 1, 0, true, 0, 0}, // 56
    {24, 0, 45, "New model", R"()", "device", 1, 9, true, 0, 0},         // 57
    // 46 Ethiopia Ondrik
    {0, 0, 46, "Orbix SX FP", R"(^Orbix-)", "OrbixSX", 1, 4, true, 0, 0}, // 58
    // 20 Ethiopia
    {0, 0, 20, "Orbix SX", R"(^Orbix-)", "OrbixSX", 21, 0, true, 0, 0},                     // 59
    {4, 0, 20, "Orbix", R"(^Orbix-4\.11ET)", "Orbix", 90, 0, false, 1, 0},                  // 60
    {1, 0, 20, "Selvan S", R"(^SelvanS)", "SelvanS", 21, 0, true, 0, 0},                    // 61
    {10, 0, 20, "Selvan M", R"(^SelvanM)", "SelvanM", 21, 0, true, 0, 0},                   // 62
    {3, 0, 20, "JW1200", R"(^JW1200)", "JW1200", 90, 0, true, 0, 0},                        // 63
    {2, 0, 20, "JW1300", R"(^JW1300)", "JW1300", 1, 5, true, 0, 2},                         // 64
    {2, 0, 20, "JW1300", R"(^JW1300)", "JW1300", 90, 0, true, 0, 0},                        // 65
    {5, 0, 20, "HV307", R"(^HV307)", "HV307", 90, 0, false, 1, 0},                          // 66
    {6, 0, 20, "Quorin Nimra", R"(^4\.11ET)", "NimraE", 90, 0, false, 1, 0},                // 67
    {8, 0, 20, "Mekro", R"(^Mekro)", "Zorva", 22, 2, true, 0, 0},                           // 68
    {9, 0, 20, "QEL 2007 GPRS", R"(^QEL 2007 GPRS-)", "QEL2007GPRS", 30, 1, true, 0, 0},    // 69
    {9, 0, 20, "QEL 2007 GPRS SE", R"(^QEL 2007 GPRS-)", "QEL2007GPRS", 30, 1, true, 0, 1}, // 70
    {12, 0, 20, "R64", R"(^R64)", "R64", 1, 1, true, 0, 1},                                 // 71
    {16, 0, 20, "R96", R"(^R96)", "R96", 1, 1, true, 0, 1},                                 // 72
    {24, 0, 20, "New model", R"()", "device", 1, 9, true, 0, 0},                            // 73
    // 8 Georgia
    {14, 0, 8, "QUORIN Dravo-M", R"(^DravoM-)", "DravoM", 23, 0, true, 0, 0},         // 74
    {13, 0, 8, "QUORIN Dravo-S", R"(^DravoS-)", "DravoS", 23, 0, true, 0, 0},         // 75
    {4, 0, 8, "Quorin Orbix", R"(^Orbix-)", "Orbix", 90, 0, false, 1, 0},             // 76
    {0, 0, 8, "Quorin Orbix SX", R"(^OrbixSX-)", "OrbixSX", 30, 0, true, 0, 0},       // 77
    {2, 0, 8, "QUORIN JW1300", R"(^JW1300-)", "JW1300", 90, 0, true, 0, 0},           // 78
    {7, 0, 8, "OrbixM", R"(^NimraC)", "NimraC", 90, 0, false, 1, 0},                  // 79
    {10, 0, 8, "Quorin Selvan M", R"(^SelvanM-)", "SelvanM", 30, 0, true, 0, 0},      // 80
    {1, 0, 8, "Selvan S", R"(^Selvan)", "SelvanS", 26, 0, true, 0, 0},                // 81
    {19, 13, 8, "Quorin Tolvi Pro", R"(^TolviPro)", "TolviPro", 1, 0, true, 0, 0},    // 82
    {20, 13, 8, "Quorin Tolvi Plus", R"(^TolviPlus)", "TolviPlus", 1, 0, true, 0, 0}, // 83
    {21, 13, 8, "Quorin Tolvi", R"(^Tolvi-)", "Tolvi", 1, 0, true, 0, 0},             // 84
    {22, 13, 8, "Quorin Tolvi S", R"(^TolviS)", "TolviS", 1, 0, true, 0, 0},          // 85
    {12, 0, 8, "R64", R"(^R64)", "R64", 10, 1, true, 0, 0},                           // 86
    {24, 0, 8, "New model", R"()", "device", 1, 9, true, 0, 0},                       // 87
    // 37 India
    {0, 0, 37, "Orbix SX", R"(^Orbix-)", "OrbixSX", 27, 0, true, 0, 0}, // 88
    {24, 0, 37, "New model", R"()", "device", 1, 9, true, 0, 0},        // 89
    // 11 Kazakhstan
    {0, 3, 11, "Orbix SX QR NTIN", R"(^OrbixQRMB-)", "OrbixSX", 1, 0, true, 0, 0},                       // 90
    {0, 2, 11, "Orbix SX QR Measures", R"(^OrbixQRM-)", "OrbixSX", 1, 0, true, 0, 0},                    // 91
    {0, 0, 11, "Orbix SX QR\nOrbix SX", R"(^(OrbixQR-|Orbix-))", "OrbixSX", 30, 0, true, 0, 0},          // 92
    {1, 3, 11, "Selvan S QR NTIN", R"(^SelvanSQRMB-)", "SelvanS", 1, 0, true, 0, 0},                     // 93
    {1, 2, 11, "Selvan S QR Measures", R"(^SelvanSQRM-)", "SelvanS", 1, 0, true, 0, 0},                  // 94
    {1, 0, 11, "Selvan S QR\nSelvan S", R"(^SelvanS)", "SelvanS", 30, 0, true, 0, 0},                    // 95
    {10, 4, 11, "Selvan M QR NTIN Marvesh", R"(^SelvanMQRMB-2Pr\. BE)", "SelvanM", 1, 0, true, 0, 0},    // 96
    {10, 6, 11, "Selvan M QR Measures Marvesh", R"(^SelvanMQRM-2Pr\. BE)", "SelvanM", 1, 0, true, 0, 0}, // 97
    {10, 5, 11, "Selvan M QR Marvesh 2Pr.\nSelvan M Marvesh 2Pr.", R"(^(SelvanM-2Pr\. BE|SelvanMQR-2Pr\. BE))",
     "SelvanM", 21, 0, true, 0, 0},                                                                      // 98
    {10, 3, 11, "Selvan M QR NTIN", R"(^SelvanMQRMB-)", "SelvanM", 1, 0, true, 0, 0},                    // 99
    {10, 2, 11, "Selvan M QR Measures", R"(^SelvanMQRM-)", "SelvanM", 1, 0, true, 0, 0},                 // 100
    {10, 0, 11, "Selvan M Marvesh\nSelvan M QR\nSelvan M", R"(^SelvanM)", "SelvanM", 20, 0, true, 0, 0}, // 101
    {12, 0, 11, "R64", R"(^R64)", "R64", 20, 1, true, 0, 0},                                             // 102
    {9, 0, 11, "QEL 2007 GPRS", R"(^QEL 2007 GPRS-)", "QEL2007GPRS", 17, 1, true, 0, 1},                 // 103
    {24, 0, 11, "New model", R"()", "device", 1, 9, true, 0, 0},                                         // 104
    // 3 Kenya
    {14, 11, 3, "Dravo M with Clients", R"(^DravoM-C)", "DravoM", 1, 0, true, 0, 0}, // 105
    {14, 10, 3, "Dravo M", R"(^DravoM-)", "DravoM", 1, 0, true, 0, 0},               // 106
    {0, 11, 3, "Orbix SX with Clients", R"(^Orbix-C)", "OrbixSX", 1, 0, true, 0, 0}, // 107
    {0, 10, 3, "Orbix SX", R"(^Orbix-)", "OrbixSX", 1, 0, true, 0, 0},               // 108
    {12, 10, 3, "R64", R"(^R64)", "R64", 1, 1, true, 0, 1},                          // 109
    {16, 10, 3, "R96", R"(^R96)", "R96", 1, 1, true, 0, 1},                          // 110
    {24, 10, 3, "New model", R"()", "device", 1, 9, true, 0, 0},                     // 111
    // 34 Kyrgyzstan
    {0, 0, 34, "Orbix SX", R"(^355)", "OrbixSX", 27, 0, true, 0, 0},          // 112
    {9, 0, 34, "QEL 2007 GPRS", R"(^235)", "QEL2007GPRS", 23, 1, true, 0, 0}, // 113
    {24, 0, 34, "New model", R"()", "device", 1, 9, true, 0, 0},              // 114
    // 10 Latvia
    {0, 0, 10, "Orbix SX", R"(^Orbix-)", "OrbixSX", 10, 0, true, 0, 0},            // 115
    {0, 7, 10, "Orbix SX Fiscal", R"(^OrbixH)", "OrbixSX", 10, 0, true, 0, 0},     // 116
    {10, 0, 10, "Selvan M", R"(^SelvanM-)", "SelvanM", 10, 0, true, 0, 0},         // 117
    {10, 7, 10, "Selvan M Fiscal", R"(^SelvanMFM)", "SelvanM", 10, 0, true, 0, 0}, // 118
    {24, 0, 10, "New model", R"()", "device", 1, 9, true, 0, 0},                   // 119
    // 7 Macedonia
    {0, 0, 7, "Orbix SX - 355", R"(^355-1\.01MK)", "OrbixSX", 23, 0, true, 0, 0},    // 120
    {1, 0, 7, "Selvan S - 255", R"(^255-1\.01MK)", "SelvanS", 30, 0, true, 0, 0},    // 121
    {3, 0, 7, "JW1200C - 460", R"(^460-1\.01MK)", "JW1200", 21, 0, true, 0, 0},      // 122
    {2, 0, 7, "JW1300A - 470", R"(^470-1\.01MK)", "JW1300", 21, 0, true, 0, 0},      // 123
    {2, 0, 7, "JW1300A - 605", R"(^605-1\.01MK)", "JW1300gas", 21, 0, true, 0, 0},   // 124
    {10, 0, 7, "Selvan M - 145", R"(^145-1\.01MK)", "SelvanM", 30, 6, true, 0, 0},   // 125
    {0, 0, 7, "PELTAR - 326", R"(^326-1\.01MK)", "OrbixSX", 23, 7, true, 0, 0},      // 126
    {3, 0, 7, "VORINAL - 465", R"(^465-1\.01MK)", "JW1200", 21, 7, true, 0, 0},      // 127
    {9, 0, 7, "Quinsel - 235", R"(^235-1\.01MK)", "QEL2007GPRS", 30, 1, true, 0, 0}, // 128
    {12, 0, 7, "Vorinal - 330", R"(^330-1\.01MK)", "R64", 30, 1, true, 0, 0},        // 129
    {24, 0, 7, "New model", R"()", "device", 1, 9, true, 0, 0},                      // 130
    // 44 Malta
    {14, 0, 44, "Dravo M", R"(^DravoM)", "DravoM", 1, 0, true, 0, 0},   // 131
    {0, 0, 44, "Orbix SX", R"(^Orbix)", "OrbixSX", 1, 0, true, 0, 0},   // 132
    {1, 0, 44, "Selvan S", R"(^SelvanS)", "SelvanS", 1, 0, true, 0, 0}, // 133
    {24, 0, 44, "New model", R"()", "device", 1, 9, true, 0, 0},        // 134
    // 12 Moldova
    {13, 1, 12, "Dravo S", R"(^DravoS)", "DravoS", 1, 0, true, 0, 0},           // 135
    {14, 1, 12, "Dravo M", R"(^DravoM)", "DravoM", 1, 0, true, 0, 0},           // 136
    {0, 0, 12, "Orbix SX", R"(^Orbix-)", "OrbixSX", 1, 0, true, 0, 0},          // 137
    {0, 1, 12, "Orbix SX (NEW)", R"(^Orbix ONL)", "OrbixSX", 1, 0, true, 0, 0}, // 138
    {12, 1, 12, "R64", R"(^R64)", "R64", 1, 1, true, 0, 1},                     // 139
    {16, 1, 12, "R96", R"(^R96)", "R96", 1, 1, true, 0, 1},                     // 140
    {24, 1, 12, "New model", R"()", "device", 1, 9, true, 0, 0},                // 141
    // 25 Montenegro
    {13, 0, 25, "Dravo S", R"(^DravoS-)", "DravoS", 1, 0, true, 0, 0},     // 142
    {1, 0, 25, "Selvan S", R"(^SelvanS-)", "SelvanS", 22, 0, true, 0, 0},  // 143
    {10, 0, 25, "Selvan M", R"(^SelvanM-)", "SelvanM", 22, 0, true, 0, 0}, // 144
    {24, 0, 25, "New model", R"()", "device", 1, 9, true, 0, 0},           // 145
    // 32 Panama
    {0, 0, 32, "Orbix SX", R"(^Orbix-)", "OrbixSX", 22, 8, true, 0, 0},  // 146
    {2, 0, 32, "JW1300", R"(^JW1300-)", "JW1300", 13, 8, true, 0, 0},    // 147
    {1, 0, 32, "Selvan S", R"(^Selvan-)", "SelvanS", 30, 0, true, 0, 0}, // 148
    {2, 0, 32, "JW1300", R"(^JW1300-)", "JW1300", 13, 0, true, 0, 0},    // 149
    {24, 0, 32, "New model", R"()", "device", 1, 9, true, 0, 0},         // 150
    // 4 Poland
    {14, 10, 4, "Dravo M", R"(^DravoM-)", "DravoM", 1, 0, true, 0, 0}, // 151
    {16, 10, 4, "R96", R"(^R96)", "R96", 1, 1, true, 0, 1},            // 152
    {24, 0, 4, "New model", R"()", "device", 1, 9, true, 0, 0},        // 153
    // 9 Romania
    {14, 0, 9, "Dravo M", R"(^DravoM)", "DravoM", 23, 0, true, 0, 0},    // 154
    {13, 0, 9, "Dravo S", R"(^DravoS)", "DravoS", 1, 0, true, 0, 0},     // 155
    {17, 8, 9, "OrbixL", R"(^OrbixL)", "NimraC", 1, 0, true, 0, 0},      // 156
    {0, 0, 9, "Orbix SX", R"(^Orbix)", "OrbixSX", 23, 0, true, 0, 0},    // 157
    {2, 0, 9, "JW 1300", R"(^JW1300)", "JW1300", 1, 0, true, 0, 0},      // 158
    {10, 0, 9, "Selvan M", R"(^SelvanM)", "SelvanM", 20, 0, true, 0, 0}, // 159
    {12, 0, 9, "QEL R64 DRNQ", R"(^R64-4)", "R64", 20, 1, true, 0, 1},   // 160
    {12, 9, 9, "R64", R"(^R64 ONL)", "R64", 1, 1, true, 0, 1},           // 161
    {16, 0, 9, "QEL R96 DRNQ", R"(^R96-4)", "R96", 20, 1, true, 0, 1},   // 162
    {16, 9, 9, "R96", R"(^R96 ONL)", "R96", 1, 1, true, 0, 1},           // 163
    {2, 0, 9, "QEL WQ40", R"(^WQ40-4)", "JW1300", 1, 1, true, 0, 1},     // 164
    {2, 0, 9, "WQ40-HV", R"(^WQ40-HV)", "JW1300", 1, 1, false, 0, 1},    // 165
    {24, 0, 9, "New model", R"()", "device", 1, 9, true, 0, 0},          // 166
    // 31 Slovenia
    {0, 0, 31, "Orbix SX", R"(^Orbix-)", "OrbixSX", 30, 0, true, 0, 0},   // 167
    {1, 0, 31, "Selvan S", R"(^Selvan)", "SelvanS", 30, 0, true, 0, 0},   // 168
    {10, 0, 31, "Selvan M", R"(^SelvanM)", "SelvanM", 25, 0, true, 0, 0}, // 169
    {24, 0, 31, "New model", R"()", "device", 1, 9, true, 0, 0},          // 170
    // 33 Sudan
    {0, 0, 33, "Orbix SX - 355", R"(^355)", "OrbixSX", 30, 0, true, 0, 0}, // 171
    {2, 0, 33, "JW 1300 - 470", R"(^470)", "JW1300", 21, 0, true, 0, 0},   // 172
    {1, 0, 33, "Selvan S", R"(^255)", "SelvanS", 30, 0, true, 0, 0},       // 173
    {24, 0, 33, "New model", R"()", "device", 1, 9, true, 0, 0},           // 174
    // 24 Tanzania
    {12, 0, 24, "R64", R"(^R64-)", "R64", 1, 0, true, 0, 0},              // 175
    {14, 0, 24, "Dravo M", R"(^DravoM)", "DravoM", 23, 0, true, 0, 0},    // 176
    {13, 0, 24, "Dravo S", R"(^DravoS)", "DravoS", 1, 0, true, 0, 0},     // 177
    {0, 0, 24, "Orbix SX", R"(^Orbix-)", "OrbixSX", 26, 0, true, 0, 0},   // 178
    {1, 0, 24, "Selvan S", R"(^Selvan)", "SelvanS", 23, 0, true, 0, 0},   // 179
    {10, 0, 24, "Selvan M", R"(^SelvanM)", "SelvanM", 23, 0, true, 0, 0}, // 180
    {24, 0, 24, "New model", R"()", "device", 1, 9, true, 0, 0},          // 181
    // 40 Tunisia
    {0, 0, 40, "Orbix SX", R"(^355)", "OrbixSX", 22, 0, true, 0, 0}, // 182
    {2, 0, 40, "JW1300", R"(^470)", "JW1300", 40, 0, true, 0, 0},    // 183
    {24, 0, 40, "New model", R"()", "device", 1, 9, true, 0, 0},     // 184
    // 36 Turkmenistan
    {13, 0, 36, "Dravo S", R"(^DravoS-RE)", "DravoS", 23, 0, true, 0, 0},         // 185
    {1, 0, 36, "Selvan S", R"(^(SelvanS-2|255-))", "SelvanS", 10, 0, true, 0, 0}, // 186
    {1, 0, 36, "Selvan S-RE", R"(^SelvanS-RE)", "SelvanS", 10, 0, true, 0, 0},    // 187
    {2, 0, 36, "JW 1300", R"(^JW1300-)", "JW1300", 21, 0, true, 0, 0},            // 188
    {24, 0, 36, "New model", R"()", "device", 1, 9, true, 0, 0},                  // 189
    // 38 Uzbekistan
    {0, 0, 38, "Orbix SX", R"(^355)", "OrbixSX", 22, 0, true, 0, 0}, // 190
    {24, 0, 38, "New model", R"()", "device", 1, 9, true, 0, 0},     // 191
};

// Stops the build when a row is added or removed without changing modelCatalogueSize. The rows are
// numbered from 0 to 191, which makes 192. Only the count is checked: a row put in the middle
// shifts the position of all rows after it, and the numbers in the trailing comments have to be
// corrected by hand, since the compiler does not see them.
static_assert(sizeof(rows) / sizeof(rows[0]) == modelCatalogueSize, "catalogue row count");

} // namespace

// Returns the same list on every call, with row n of the table at index n. The reference stays
// valid until the program's static objects are destroyed, so callers may keep references to its
// elements. Since the list is const, whatever a connected device reports, such as ident and
// limits, has to go into a copy of the record. The copy starts with the values of its row and
// leaves the catalogue unchanged.
const QList<CEcrFirmPars> &modelCatalogue()
{
    // A local static is initialised when control first reaches it, and C++ makes other threads
    // wait until that has finished. The 192 regular expressions are therefore constructed once, at
    // the first call and not at program start. That also lets the static objects of other source
    // files call this function while they are being set up, whatever the order of their
    // initialisation.
    static const QList<CEcrFirmPars> catalogue = [] {
        // The lambda gives the filling loop a list it may change, while the static that receives
        // the result can stay const.
        QList<CEcrFirmPars> list;
        // Room for all rows at once, so that the appends do not have to move records already
        // built.
        list.reserve(modelCatalogueSize);
        // The constructor's order is not the order of Row: pattern and modelCode stand before
        // sysParamCount in the table but are passed after fiveByteDates. Each value is therefore
        // named here, and a new field needs its place in Row, in every row and in this call. Names
        // are decoded as UTF-8, so displayNames may hold letters beyond ASCII; pattern and
        // modelCode go through Latin-1 and have to stay within it. operPassword gets an empty
        // string for every row. Appending in table order is what makes a list index equal to the
        // row number.
        for (const Row &r : rows)
            list.append(CEcrFirmPars(r.modelType, r.variant, r.country, QString::fromUtf8(r.displayNames),
                                     r.sysParamCount, r.firm, r.fastBaud, r.fiveByteDates,
                                     QRegularExpression(QString::fromLatin1(r.pattern)),
                                     QString::fromLatin1(r.modelCode), ChecksumKind(r.checksumKind), QString()));
        // Handed over by move or built in place, so the records are not copied one by one.
        return list;
    }();
    return catalogue;
}

// Both conditions must hold, and each has a value that switches it off: Country::None for the
// country, any negative number for the firm. The result holds indexes into modelCatalogue(), in
// ascending order. For the country with number 32, firm 8 gives 146 and 147, firm 0 gives 148 and
// 149, and firm -1 gives 146 to 150. The "New model" rows carry firm 9, so a request for another
// firm leaves them out, and a caller who wants them as well has to ask with 9 or a negative
// number.
QList<int> catalogueRowsFor(Country country, int firm)
{
    // Stays empty when no row fits, for instance for a firm above 9; an empty result is the only
    // sign of that.
    QList<int> taken;
    // Inside this function the name rows means the finished list and hides the table of the same
    // name above. The elements are therefore CEcrFirmPars objects, whose country is a Country and
    // can be compared with the parameter directly, while Row has a plain int there.
    const QList<CEcrFirmPars> &rows = modelCatalogue();
    // Counts with an index because the position itself is the result. The full scan is needed: one
    // firm's rows are spread over several countries, as with firm 1, so the loop cannot stop after
    // the first block that fits.
    for (int i = 0; i < rows.size(); ++i) {
        // Bound by reference, since a record carries strings, a regular expression and the
        // device's data that the test does not need.
        const CEcrFirmPars &r = rows.at(i);
        // Firm 0 is a real edition, so the open value has to be negative; testing for zero instead
        // would turn a request for firm 0 into one for every firm. Country::None with firm 3 gives
        // 45 and 47, the two Czech rows, and Country::None with firm -1 gives all 192 indexes.
        // Country number 35 with firm 1 gives just 3.
        if ((country == Country::None || r.country == country) && (firm < 0 || r.firm == firm))
            taken.append(i);
    }
    // The indexes do not go stale while the program runs, because the catalogue is never changed
    // after it is built. They should not be stored beyond that: a row inserted into the table
    // gives later rows new numbers.
    return taken;
}
