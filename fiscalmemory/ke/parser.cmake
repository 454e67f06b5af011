# The Kenyan fiscal-memory parser: its sources, and the countries it reads.
fm_country_parser(
  CLASS CFmHelperKE HEADER fmhelperke.h
  COUNTRIES Kenya
  SOURCES fmhelperke.cpp fmhelperke.h)
