# The Ethiopian fiscal-memory parser: its sources, and the countries it reads.
fm_country_parser(
  CLASS CFmHelperET HEADER fmhelperet.h
  COUNTRIES Ethiopia EthiopiaOndrik
  SOURCES fmhelperet.cpp fmhelperet.h)
