# The Bulgarian fiscal-memory parser: its sources, and the countries it reads.
fm_country_parser(
  CLASS CFmHelperBG HEADER fmhelperbg.h
  COUNTRIES Bulgaria
  SOURCES fmhelperbg.cpp fmhelperbg.h fmbgrecords.cpp fmbgdaily.cpp)
