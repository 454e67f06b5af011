# The Polish fiscal-memory parser: its sources, and the countries it reads.
fm_country_parser(
  CLASS CFmHelperPL HEADER fmhelper_pl.h
  COUNTRIES Poland
  SOURCES fmhelper_pl.cpp fmhelper_pl.h fmdailyreport_pl.cpp fmperiodstats_pl.cpp fmperiodstats_pl.h)
