# The North Macedonian fiscal-memory parser: its sources, and the countries it reads.
fm_country_parser(
  CLASS CFmHelperMK HEADER fmhelpermk.h
  COUNTRIES Macedonia
  SOURCES fmhelpermk.cpp fmhelpermk.h)
