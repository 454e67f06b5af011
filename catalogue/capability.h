#pragma once
// What a model can do or needs, by name: the one question code outside
// catalogue/ asks of a model (has(Capability::...) of a DeviceContext, a
// CEcrFirmPars or its ModelTraits). Each is set once, in capable()
// (catalogue/capability.cpp), from the model's family and variant traits,
// what was learned of it, and its row's country and edition; nobody else
// asks which family or variant a model is.
//
// A capability that takes something away is named for what goes ("No..."),
// so that without a model the thing stays, as it does without a device.

enum class Capability : int {
    // The tables it keeps.
    NoTables,             // Bulgaria's Ruvo: its parameters and logo only; its sizes answer carries the logo's
    LinesOnly,            // Bulgaria's Tolvi: its logo lines only
    NoOperators,          // Ruvo and Tolvi, in every country
    NoPayments,           // Montenegro's Dravo S
    NoClients,            // Bulgaria's printers, ticketing, Ruvo and Tolvi; Kenya's but those with clients;
                          // the commission-tax register
    CommissionTaxes,      // Romania's WQ40-HV: commission taxes and currencies, no articles or departments,
                          // its own status texts, no articles report
    MeasuresTable,        // the measuring units: Kazakhstan's measures models, Latvia's fiscal ones, Romania's
                          // but the commission-tax register
    AdditionalTaxesTable, // Romania's Orbix L; an article links one in its column 11
    CurrenciesTable,      // Romania's online models and the commission-tax register
    OneCurrency,          // Romania's online models: one currency of the device's own, no rows added or deleted
    Ticketing,            // Bulgaria's "Selvan SA" models: routes, stations, discounts, route prices; a
                          // department's payment type
    ParkingTable,         // Bulgaria's Dravo S and online Orbix SX
    CommModem,            // a modem on board: communication parameters travel with all tables
    ClientsLocked,        // the QEL edition's Romanian JW1300 printers: their clients are neither read nor changed

    // The columns and fields of its tables.
    ArticleImages,           // Tolvi: an article's image
    MeasureUnits,            // Kazakhstan's measures models: articles and departments carry a measuring unit
    NtinCodes,               // Kazakhstan's NTIN models: an article's second name and NTIN
    BuyPrices,               // Kazakhstan's Marvesh rows: an article's buy price beside its sale price
    ReceiptCounts,           // a Kazakh Marvesh firmware: sell and buy receipt counts of articles and departments
    LongCommentLines,        // Kazakhstan's Marvesh rows: comment lines of 50 characters
    SingleTransactions,      // Romania's online models: "Single Trans." of articles and departments
    DeptPriceTypes,          // Latvia's fiscal and Romania's online models: a department's price type
    DeptMeasures,            // Kazakhstan's measures and Latvia's fiscal models: a department's measuring unit
    OperatorTotals,          // Latvia's fiscal models: the operators' receipt and sale totals
    ExtendedDeptAnswer,      // Latvia's fiscal models: the departments' answer fields 9 and 10
    OtherTaxesColumn,        // Romania's QEL edition and the own edition's Orbix L: an article's "Alte Taxe"
    NoDeptPrice,             // the registers (Orbix SX) of a country whose registers take no department price
    OperatorRefunds,         // Bulgaria's online models but Kipa: the operators' refund counters programmed
    NoOperatorRefunds,       // Bulgaria's Kipa: no refund columns among the operators
    ShortAnswers,            // HV307 and Nimra E: the short answers of articles, departments and texts
    ReducedParameters,       // Kipa: system parameters it leaves unused (and skips in Bulgaria)
    ThreeDigitDetailedPrint, // Dravo S: "Detailed print" takes three digits
    ParamCaptionTableA,      // QEL 2007: its parameters' captions by the first table
    ParamCaptionTableB,      // Selvan S and M: by the second table (Bulgaria's first 27), else shifted by one
    CurrencyRateParameter,   // Bosnia's JW1200: parameter 15 is the currency rate
    MyPosScales,             // the euro firmware of Orbix SX, Dravo M, JW 21, R64 and R96 that serves myPOS scales

    // Its menus, dialogs and settings.
    ToolsShownDisabled,      // Tolvi: the device tools (reports, prints, logos, journal and memory reads,
                             // manual transfer, GSM data) show, disabled
    ArticlesReportOnly,      // Latvia's fiscal models: the Reports menu with the articles report only
    Online,                  // the online models: firmware information and check, online reports
    EuroFirmware,            // its firmware name carries "_EUR"
    EuroAdoption,            // Tolvi, and the online models with euro firmware
    SpecialQrCode,           // the online models but Orbix, Nimra E, QEL 2007 and Kipa
    FiscalPrinter,           // JW1300, JW1200, JW 21: driven from a PC; its outer display, display logo and fuels
    SdCard,                  // the fiscal printers and Kipa: an SD card the user changes
    GprsSettings,            // a modem on board, or Kipa; not Tolvi
    ScannerSettings,         // a barcode scanner port: not the five-byte-date models, Kipa or Tolvi
    FiveByteDates,           // its fiscal memory keeps dates in five bytes
    NoKeypadHint,            // the fiscal printers and Kipa: the GSM dialog gives no keypad hint
    DisplayOnPowerBoard,     // JW1200: the display's jumpers on the power board, its type in parameters 21 and 25
    Stm32Display,            // JW1300, JW1200: the STM32L031 customer display
    Stm32TakesCharacters,    // Bulgaria's online printers and Romania's JW1300: the STM32 display takes characters
    MyPosTerminal,           // the euro firmware that pairs a Bluetooth scanner or myPOS terminal
    NoRs232Port,             // of those, Dravo S: no RS232 port and no terminal buttons
    Rs232OnParameter14,      // Dravo M: its RS232 port's use is parameter 14 (else 15)
    EuroServerSettings,      // Bulgaria's online euro firmware but Orbix, Nimra C and Kipa: the volume and
                             // first unsent receipt
    CzechCommLayout,         // R64: the Czech communication layout (the other Czech models have the basic one)
    WifiCommLayout,          // Kazakhstan's R64, Orbix SX and Selvan S: the WiFi variant of the layout
    CommParamsInServiceMode, // Bulgaria's Orbix and Nimra C: fiscalized, they take the GPRS settings in
                             // service mode only
    ServiceFields,           // Romania's online models: the service dialog's own fields
    NextServiceDate,         // the day information carries the next service date
    StatusAfterJournal,      // JW1300: the status asked after a journal read of the QEL edition
    FmPrintToPc,             // JW1300: a fiscal-memory report printed in the QEL edition goes to the PC too
    FmSumsAsTva,             // Orbix SX: Romania's fiscal-memory sums labelled TVA, not CIF
    NoFmPaymentsData,        // Orbix and Nimra C: no payments data in fiscal-memory reports
    FmRefundGroups,          // the online models but Kipa: Bulgaria's refunds by tax group
    Purchases,               // Kazakhstan's pawnshop models: purchases and their refunds in the Z reports
    RotatedErrorCodes,       // QEL 2007 with CRC-16 frames, in the countries that rotate its error codes
    RomanianErrorTexts,      // Romania's Orbix SX: the Romanian error texts
    AnswersWithoutSeparator, // Bulgaria's Ruvo: answers without separator, checksum or status
    FixedLimits,             // Tolvi: gives no table sizes; the program's fixed ones stand

    Count
};
