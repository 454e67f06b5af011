# The Moldovan fiscal-memory parser: its sources, and the countries it reads.
fm_country_parser(
  CLASS CFmHelperMD HEADER fmhelpermd.h
  COUNTRIES Moldova
  SOURCES fmhelpermd.cpp fmhelpermd.h)
