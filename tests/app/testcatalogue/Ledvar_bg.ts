<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>CSdHelper</name>
    <message>
        <source>Bon</source>
        <translation>[bg] Bon</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>[bg] File location</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>[bg] File %1 already exists.
Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>[bg] Failed to open file %1 for writing</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>[bg] Try to select a different folder</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The document has been changed.
Do you want to save it?</source>
        <translation>[bg] The document has been changed.
Do you want to save it?</translation>
    </message>
    <message>
        <source>Do you want to quit application?</source>
        <translation>[bg] Do you want to quit application?</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>[bg] Version</translation>
    </message>
    <message>
        <source>Build at : </source>
        <translation>[bg] Build at : </translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>[bg] To perform this action, device must be connected to the PC.</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>[bg] Text files (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>[bg] All files (*.*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>[bg] Select File</translation>
    </message>
    <message>
        <source>Firm Name</source>
        <translation>[bg] Firm Name</translation>
    </message>
    <message>
        <source>Firm Additional</source>
        <translation>[bg] Firm Additional</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>[bg] Street</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>[bg] Building</translation>
    </message>
    <message>
        <source>Appartment</source>
        <translation>[bg] Appartment</translation>
    </message>
    <message>
        <source>Locality</source>
        <translation>[bg] Locality</translation>
    </message>
    <message>
        <source>ZIP Code</source>
        <translation>[bg] ZIP Code</translation>
    </message>
    <message>
        <source>Post Name</source>
        <translation>[bg] Post Name</translation>
    </message>
    <message>
        <source>Addres Line</source>
        <translation>[bg] Addres Line</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>[bg] Header</translation>
    </message>
    <message>
        <source>English</source>
        <translation>[bg] English</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>[bg] Bulgarian</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>[bg] Romanian</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>[bg] Armenian</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>[bg] Georgian</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>[bg] Macedonian</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>[bg] Polish</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>[bg] Czech</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>[bg] Russian</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>[bg] Spanish</translation>
    </message>
    <message>
        <source>German</source>
        <translation>[bg] German</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>[bg] Not Used</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>[bg] Free Value</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>[bg] Inactive</translation>
    </message>
    <message>
        <source> User break</source>
        <translation>[bg]  User break</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>[bg] Communication error</translation>
    </message>
    <message>
        <source>BY CHOICE</source>
        <translation>[bg] BY CHOICE</translation>
    </message>
    <message>
        <source>%1: rows %2 and %3 have the same key &quot;%4&quot;; only row %3 was kept.</source>
        <translation>[bg] %1: rows %2 and %3 have the same key &quot;%4&quot;; only row %3 was kept.</translation>
    </message>
    <message>
        <source>The document was made for another model (%1, country %2). The connected device&apos;s settings are kept.</source>
        <translation>[bg] The document was made for another model (%1, country %2). The connected device&apos;s settings are kept.</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>[bg] Num</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>[bg] Name</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>[bg] Alternative</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>[bg] Value</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>[bg] Info</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>[bg] Status</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>[bg] Price</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>[bg] Tax</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>[bg] Digits</translation>
    </message>
    <message>
        <source>Sell Qty</source>
        <translation>[bg] Sell Qty</translation>
    </message>
    <message>
        <source>Sell Sum</source>
        <translation>[bg] Sell Sum</translation>
    </message>
    <message>
        <source>Per. Qty</source>
        <translation>[bg] Per. Qty</translation>
    </message>
    <message>
        <source>Per. Sum</source>
        <translation>[bg] Per. Sum</translation>
    </message>
    <message>
        <source>Ref. Qty</source>
        <translation>[bg] Ref. Qty</translation>
    </message>
    <message>
        <source>Ref. Sum</source>
        <translation>[bg] Ref. Sum</translation>
    </message>
    <message>
        <source>Single Trans.</source>
        <translation>[bg] Single Trans.</translation>
    </message>
    <message>
        <source>Ref. Sell Receipts</source>
        <translation>[bg] Ref. Sell Receipts</translation>
    </message>
    <message>
        <source>Buy Receipts</source>
        <translation>[bg] Buy Receipts</translation>
    </message>
    <message>
        <source>Ref. Buy Receipts</source>
        <translation>[bg] Ref. Buy Receipts</translation>
    </message>
    <message>
        <source>Sell Receipts</source>
        <translation>[bg] Sell Receipts</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>[bg] Payment</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>[bg] Measure</translation>
    </message>
    <message>
        <source>Price Type</source>
        <translation>[bg] Price Type</translation>
    </message>
    <message>
        <source>Name KZ</source>
        <translation>[bg] Name KZ</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>[bg] Sale Price</translation>
    </message>
    <message>
        <source>Buy Price</source>
        <translation>[bg] Buy Price</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>[bg] N/A</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>[bg] Barcode</translation>
    </message>
    <message>
        <source>NTIN</source>
        <translation>[bg] NTIN</translation>
    </message>
    <message>
        <source>Pack No</source>
        <translation>[bg] Pack No</translation>
    </message>
    <message>
        <source>Dept</source>
        <translation>[bg] Dept</translation>
    </message>
    <message>
        <source>Categ.</source>
        <translation>[bg] Categ.</translation>
    </message>
    <message>
        <source>Excise</source>
        <translation>[bg] Excise</translation>
    </message>
    <message>
        <source>Additional Tax Link</source>
        <translation>[bg] Additional Tax Link</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>[bg] Flag</translation>
    </message>
    <message>
        <source>St. Qty</source>
        <translation>[bg] St. Qty</translation>
    </message>
    <message>
        <source>HS Code</source>
        <translation>[bg] HS Code</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>[bg] Image</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>[bg] Total</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>[bg] Password</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>[bg] New Password</translation>
    </message>
    <message>
        <source>VAT Number</source>
        <translation>[bg] VAT Number</translation>
    </message>
    <message>
        <source>Fiscal Receipts</source>
        <translation>[bg] Fiscal Receipts</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>[bg] Sales</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>[bg] Discounts</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>[bg] Surcharges</translation>
    </message>
    <message>
        <source>Voids</source>
        <translation>[bg] Voids</translation>
    </message>
    <message>
        <source>Advanced Payment</source>
        <translation>[bg] Advanced Payment</translation>
    </message>
    <message>
        <source>Refund on Claim</source>
        <translation>[bg] Refund on Claim</translation>
    </message>
    <message>
        <source>Refund on Error</source>
        <translation>[bg] Refund on Error</translation>
    </message>
    <message>
        <source>Refund Other</source>
        <translation>[bg] Refund Other</translation>
    </message>
    <message>
        <source>Exchange Rate to BGN</source>
        <translation>[bg] Exchange Rate to BGN</translation>
    </message>
    <message>
        <source>Tag Num to NAP</source>
        <translation>[bg] Tag Num to NAP</translation>
    </message>
    <message>
        <source>Use Rounding</source>
        <translation>[bg] Use Rounding</translation>
    </message>
    <message>
        <source>BULSTAT</source>
        <translation>[bg] BULSTAT</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>[bg] Vat Number</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>[bg] Recipient</translation>
    </message>
    <message>
        <source>Buyer</source>
        <translation>[bg] Buyer</translation>
    </message>
    <message>
        <source>Address - Line 1</source>
        <translation>[bg] Address - Line 1</translation>
    </message>
    <message>
        <source>Address - Line 2</source>
        <translation>[bg] Address - Line 2</translation>
    </message>
    <message>
        <source>Address - Line 3</source>
        <translation>[bg] Address - Line 3</translation>
    </message>
    <message>
        <source>TIN Backup</source>
        <translation>[bg] TIN Backup</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>[bg] Line 1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>[bg] Line 2</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>[bg] Phone</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>[bg] TIN</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>[bg] Address</translation>
    </message>
    <message>
        <source>D.S.</source>
        <translation>[bg] D.S.</translation>
    </message>
    <message>
        <source>Str</source>
        <translation>[bg] Str</translation>
    </message>
    <message>
        <source>Nas 1</source>
        <translation>[bg] Nas 1</translation>
    </message>
    <message>
        <source>Nas 2</source>
        <translation>[bg] Nas 2</translation>
    </message>
    <message>
        <source>Ost 1</source>
        <translation>[bg] Ost 1</translation>
    </message>
    <message>
        <source>Ost 2</source>
        <translation>[bg] Ost 2</translation>
    </message>
    <message>
        <source>CUST ID</source>
        <translation>[bg] CUST ID</translation>
    </message>
    <message>
        <source>CUST Name</source>
        <translation>[bg] CUST Name</translation>
    </message>
    <message>
        <source>CUST ID Type (VRN in old devices)</source>
        <translation>[bg] CUST ID Type (VRN in old devices)</translation>
    </message>
    <message>
        <source>CUST Mobile (Address in old devices)</source>
        <translation>[bg] CUST Mobile (Address in old devices)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>[bg] Code</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>[bg] Decimal Point</translation>
    </message>
    <message>
        <source>Currency Alphabetic Abbreviation</source>
        <translation>[bg] Currency Alphabetic Abbreviation</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>[bg] Rate</translation>
    </message>
    <message>
        <source>Print In Receipt</source>
        <translation>[bg] Print In Receipt</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>[bg] Base</translation>
    </message>
    <message>
        <source>Selling Rate</source>
        <translation>[bg] Selling Rate</translation>
    </message>
    <message>
        <source>Buying Rate</source>
        <translation>[bg] Buying Rate</translation>
    </message>
    <message>
        <source>Selling Percentage</source>
        <translation>[bg] Selling Percentage</translation>
    </message>
    <message>
        <source>Buying Percentage</source>
        <translation>[bg] Buying Percentage</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>[bg] Station</translation>
    </message>
    <message>
        <source>Route number</source>
        <translation>[bg] Route number</translation>
    </message>
    <message>
        <source>From station</source>
        <translation>[bg] From station</translation>
    </message>
    <message>
        <source>To station</source>
        <translation>[bg] To station</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>[bg] Route</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>[bg] Text</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>[bg] Minutes</translation>
    </message>
    <message>
        <source>New Document</source>
        <translation>[bg] New Document</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>[bg] Open Document</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>[bg] Save Document</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>[bg] Save As</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>[bg] Exit</translation>
    </message>
    <message>
        <source>Read All</source>
        <translation>[bg] Read All</translation>
    </message>
    <message>
        <source>Program All</source>
        <translation>[bg] Program All</translation>
    </message>
    <message>
        <source>About</source>
        <translation>[bg] About</translation>
    </message>
    <message>
        <source>Program Selected</source>
        <translation>[bg] Program Selected</translation>
    </message>
    <message>
        <source>Read Selected</source>
        <translation>[bg] Read Selected</translation>
    </message>
    <message>
        <source>Read Table</source>
        <translation>[bg] Read Table</translation>
    </message>
    <message>
        <source>Program Table</source>
        <translation>[bg] Program Table</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>[bg] New Row</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>[bg] Delete Selected</translation>
    </message>
    <message>
        <source>Daily Report</source>
        <translation>[bg] Daily Report</translation>
    </message>
    <message>
        <source>Periodical Report</source>
        <translation>[bg] Periodical Report</translation>
    </message>
    <message>
        <source>PeriodReport</source>
        <translation>[bg] PeriodReport</translation>
    </message>
    <message>
        <source>Test Command</source>
        <translation>[bg] Test Command</translation>
    </message>
    <message>
        <source>PLU Report</source>
        <translation>[bg] PLU Report</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>[bg] Operators Report</translation>
    </message>
    <message>
        <source>FM Report</source>
        <translation>[bg] FM Report</translation>
    </message>
    <message>
        <source>Print Diagnostic Info</source>
        <translation>[bg] Print Diagnostic Info</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>[bg] Date and Time</translation>
    </message>
    <message>
        <source>Get Date and Time</source>
        <translation>[bg] Get Date and Time</translation>
    </message>
    <message>
        <source>Departments Report</source>
        <translation>[bg] Departments Report</translation>
    </message>
    <message>
        <source>Report by Departments</source>
        <translation>[bg] Report by Departments</translation>
    </message>
    <message>
        <source>Load Logo Image</source>
        <translation>[bg] Load Logo Image</translation>
    </message>
    <message>
        <source>Load Logo Image to Device</source>
        <translation>[bg] Load Logo Image to Device</translation>
    </message>
    <message>
        <source>EJT Free Lines</source>
        <translation>[bg] EJT Free Lines</translation>
    </message>
    <message>
        <source>Get EJT Free Lines</source>
        <translation>[bg] Get EJT Free Lines</translation>
    </message>
    <message>
        <source>Import PLU Codes</source>
        <translation>[bg] Import PLU Codes</translation>
    </message>
    <message>
        <source>Export PLU Codes</source>
        <translation>[bg] Export PLU Codes</translation>
    </message>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>[bg] Read EJT from SD Card</translation>
    </message>
    <message>
        <source>EJT Copies Viewer</source>
        <translation>[bg] EJT Copies Viewer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>[bg] Help</translation>
    </message>
    <message>
        <source>Receipt Report (By Customer)</source>
        <translation>[bg] Receipt Report (By Customer)</translation>
    </message>
    <message>
        <source>Country Settings</source>
        <translation>[bg] Country Settings</translation>
    </message>
    <message>
        <source>Change Sd Card</source>
        <translation>[bg] Change Sd Card</translation>
    </message>
    <message>
        <source>Fuels</source>
        <translation>[bg] Fuels</translation>
    </message>
    <message>
        <source>Read FM</source>
        <translation>[bg] Read FM</translation>
    </message>
    <message>
        <source>Printer Change Display</source>
        <translation>[bg] Printer Change Display</translation>
    </message>
    <message>
        <source>Gprs Settings</source>
        <translation>[bg] Gprs Settings</translation>
    </message>
    <message>
        <source>KTest Commands</source>
        <translation>[bg] KTest Commands</translation>
    </message>
    <message>
        <source>Service Fill Records</source>
        <translation>[bg] Service Fill Records</translation>
    </message>
    <message>
        <source>Annual Service</source>
        <translation>[bg] Annual Service</translation>
    </message>
    <message>
        <source>Send Manual Transfer</source>
        <translation>[bg] Send Manual Transfer</translation>
    </message>
    <message>
        <source>Information about current day</source>
        <translation>[bg] Information about current day</translation>
    </message>
    <message>
        <source>Print Current Tax Rates</source>
        <translation>[bg] Print Current Tax Rates</translation>
    </message>
    <message>
        <source>Import Clients</source>
        <translation>[bg] Import Clients</translation>
    </message>
    <message>
        <source>Export Clients</source>
        <translation>[bg] Export Clients</translation>
    </message>
    <message>
        <source>Get GSM Data</source>
        <translation>[bg] Get GSM Data</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>[bg] Service Date</translation>
    </message>
    <message>
        <source>Verify Device&apos;s Parameters/Blue Tooth</source>
        <translation>[bg] Verify Device&apos;s Parameters/Blue Tooth</translation>
    </message>
    <message>
        <source>Load Image for STM32L031 display</source>
        <translation>[bg] Load Image for STM32L031 display</translation>
    </message>
    <message>
        <source>Devices with Blue Tooth Settings</source>
        <translation>[bg] Devices with Blue Tooth Settings</translation>
    </message>
    <message>
        <source>Get Firmware Info</source>
        <translation>[bg] Get Firmware Info</translation>
    </message>
    <message>
        <source>Telecom server URL</source>
        <translation>[bg] Telecom server URL</translation>
    </message>
    <message>
        <source>Sales Demo NAP</source>
        <translation>[bg] Sales Demo NAP</translation>
    </message>
    <message>
        <source>Restart Application With Admin Rights</source>
        <translation>[bg] Restart Application With Admin Rights</translation>
    </message>
    <message>
        <source>Import GPRS Parameters</source>
        <translation>[bg] Import GPRS Parameters</translation>
    </message>
    <message>
        <source>Export GPRS Parameters</source>
        <translation>[bg] Export GPRS Parameters</translation>
    </message>
    <message>
        <source>Show Log File Folder</source>
        <translation>[bg] Show Log File Folder</translation>
    </message>
    <message>
        <source>Client QR Barcode Info</source>
        <translation>[bg] Client QR Barcode Info</translation>
    </message>
    <message>
        <source>Currency Parameter Information</source>
        <translation>[bg] Currency Parameter Information</translation>
    </message>
    <message>
        <source>NCT Server Setting / Proxy Settings</source>
        <translation>[bg] NCT Server Setting / Proxy Settings</translation>
    </message>
    <message>
        <source>Geo Location</source>
        <translation>[bg] Geo Location</translation>
    </message>
    <message>
        <source>System Params</source>
        <translation>[bg] System Params</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>[bg] Departments</translation>
    </message>
    <message>
        <source>PLU Codes</source>
        <translation>[bg] PLU Codes</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>[bg] Operators</translation>
    </message>
    <message>
        <source>Logo Lines</source>
        <translation>[bg] Logo Lines</translation>
    </message>
    <message>
        <source>Tax Groups</source>
        <translation>[bg] Tax Groups</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>[bg] Payments</translation>
    </message>
    <message>
        <source>Packings</source>
        <translation>[bg] Packings</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>[bg] Clients</translation>
    </message>
    <message>
        <source>Comment Lines</source>
        <translation>[bg] Comment Lines</translation>
    </message>
    <message>
        <source>Measuring Units</source>
        <translation>[bg] Measuring Units</translation>
    </message>
    <message>
        <source>Additional Taxes</source>
        <translation>[bg] Additional Taxes</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>[bg] Currencies</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>[bg] Routes</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>[bg] Stations</translation>
    </message>
    <message>
        <source>Route Prices</source>
        <translation>[bg] Route Prices</translation>
    </message>
    <message>
        <source>Parking Info</source>
        <translation>[bg] Parking Info</translation>
    </message>
    <message>
        <source>Communication Parameters</source>
        <translation>[bg] Communication Parameters</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>[bg] MainWindow</translation>
    </message>
    <message>
        <source>From Number</source>
        <translation>[bg] From Number</translation>
    </message>
    <message>
        <source>To Number</source>
        <translation>[bg] To Number</translation>
    </message>
    <message>
        <source>Read Range</source>
        <translation>[bg] Read Range</translation>
    </message>
    <message>
        <source>Program Range</source>
        <translation>[bg] Program Range</translation>
    </message>
    <message>
        <source>Exact Data</source>
        <translation>[bg] Exact Data</translation>
    </message>
    <message>
        <source>Containing Data</source>
        <translation>[bg] Containing Data</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>[bg] Search</translation>
    </message>
    <message>
        <source>Check Barcodes for Duplicate Entries.</source>
        <translation>[bg] Check Barcodes for Duplicate Entries.</translation>
    </message>
    <message>
        <source>Check Barcodes</source>
        <translation>[bg] Check Barcodes</translation>
    </message>
    <message>
        <source>Might be needed to put on a service jumper</source>
        <translation>[bg] Might be needed to put on a service jumper</translation>
    </message>
    <message>
        <source>Reset Passwords</source>
        <translation>[bg] Reset Passwords</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>[bg] Read</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>[bg] Program</translation>
    </message>
    <message>
        <source>Read All 10000 stations</source>
        <translation>[bg] Read All 10000 stations</translation>
    </message>
    <message>
        <source>File</source>
        <translation>[bg] File</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>[bg] Document</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>[bg] Reports</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>[bg] Options</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>[bg] Settings</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>[bg] toolBar</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>[bg] Other</translation>
    </message>
    <message>
        <source>New
Document</source>
        <translation>[bg] New
Document</translation>
    </message>
    <message>
        <source>Create a New Document</source>
        <translation>[bg] Create a New Document</translation>
    </message>
    <message>
        <source>Open
Document</source>
        <translation>[bg] Open
Document</translation>
    </message>
    <message>
        <source>Open an Existing Document</source>
        <translation>[bg] Open an Existing Document</translation>
    </message>
    <message>
        <source>Save
Document</source>
        <translation>[bg] Save
Document</translation>
    </message>
    <message>
        <source>Save a Document</source>
        <translation>[bg] Save a Document</translation>
    </message>
    <message>
        <source>Save under Different Name</source>
        <translation>[bg] Save under Different Name</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>[bg] Exit Application</translation>
    </message>
    <message>
        <source>Import Communication Parameters</source>
        <translation>[bg] Import Communication Parameters</translation>
    </message>
    <message>
        <source>Export Communication Parameters</source>
        <translation>[bg] Export Communication Parameters</translation>
    </message>
    <message>
        <source>New
Row</source>
        <translation>[bg] New
Row</translation>
    </message>
    <message>
        <source>Read
Table</source>
        <translation>[bg] Read
Table</translation>
    </message>
    <message>
        <source>Program
Table</source>
        <translation>[bg] Program
Table</translation>
    </message>
    <message>
        <source>Read
All</source>
        <translation>[bg] Read
All</translation>
    </message>
    <message>
        <source>Program
All</source>
        <translation>[bg] Program
All</translation>
    </message>
    <message>
        <source>Delete
Selected</source>
        <translation>[bg] Delete
Selected</translation>
    </message>
    <message>
        <source>Get Device Status</source>
        <translation>[bg] Get Device Status</translation>
    </message>
    <message>
        <source>Get Device
Status</source>
        <translation>[bg] Get Device
Status</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>[bg] GPRS Settings</translation>
    </message>
    <message>
        <source>Change SD Card</source>
        <translation>[bg] Change SD Card</translation>
    </message>
    <message>
        <source>Commission Taxes</source>
        <translation>[bg] Commission Taxes</translation>
    </message>
    <message>
        <source>TIN/NIN</source>
        <translation>[bg] TIN/NIN</translation>
    </message>
    <message>
        <source>Read Stations in Range</source>
        <translation>[bg] Read Stations in Range</translation>
    </message>
    <message>
        <source>Delete Selected PLU Codes</source>
        <translation>[bg] Delete Selected PLU Codes</translation>
    </message>
    <message>
        <source>Change Image for Selected PLU</source>
        <translation>[bg] Change Image for Selected PLU</translation>
    </message>
    <message>
        <source>Delete Selected Buyer&apos;s Data</source>
        <translation>[bg] Delete Selected Buyer&apos;s Data</translation>
    </message>
    <message>
        <source>Change Price of the Selected PLU Codes</source>
        <translation>[bg] Change Price of the Selected PLU Codes</translation>
    </message>
    <message>
        <source>Delete Selected Currency</source>
        <translation>[bg] Delete Selected Currency</translation>
    </message>
    <message>
        <source>Reinitialise Currencies</source>
        <translation>[bg] Reinitialise Currencies</translation>
    </message>
    <message>
        <source>Delete Selected Route&apos;s Data</source>
        <translation>[bg] Delete Selected Route&apos;s Data</translation>
    </message>
    <message>
        <source>Delete All Routes Data</source>
        <translation>[bg] Delete All Routes Data</translation>
    </message>
    <message>
        <source>Delete Selected Station&apos;s Data</source>
        <translation>[bg] Delete Selected Station&apos;s Data</translation>
    </message>
    <message>
        <source>Delete All Stations Data</source>
        <translation>[bg] Delete All Stations Data</translation>
    </message>
    <message>
        <source>Product catalogue not available</source>
        <translation>[bg] Product catalogue not available</translation>
    </message>
    <message>
        <source>Read from server</source>
        <translation>[bg] Read from server</translation>
    </message>
    <message>
        <source>Check if service jumper is put and device is in &apos;Service&apos; mode.</source>
        <translation>[bg] Check if service jumper is put and device is in &apos;Service&apos; mode.</translation>
    </message>
    <message>
        <source>seconds passed</source>
        <translation>[bg] seconds passed</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[bg] Cancel</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>[bg] Files of type</translation>
    </message>
</context>
</TS>
