# The Kazakh fiscal-memory parser: its sources, and the countries it reads.
fm_country_parser(
  CLASS CFmHelperKZ HEADER fmhelperkz.h
  COUNTRIES Kazakhstan
  SOURCES fmhelperkz.cpp fmhelperkz.h)
