# The Romanian fiscal-memory parser: its sources, and the countries it reads.
fm_country_parser(
  CLASS CFmHelperRO HEADER fmhelperro.h
  COUNTRIES Romania
  SOURCES fmhelperro.cpp fmhelperro.h)
