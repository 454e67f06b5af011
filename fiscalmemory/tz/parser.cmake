# The Tanzanian fiscal-memory parser: its sources, and the countries it reads.
fm_country_parser(
  CLASS CFmHelperTZ HEADER fmhelpertz.h
  COUNTRIES Tanzania
  SOURCES fmhelpertz.cpp fmhelpertz.h)
