# The Costa Rican fiscal-memory parser: its sources, and the countries it reads.
fm_country_parser(
  CLASS CFmHelperCR HEADER fmhelpercr.h
  COUNTRIES CostaRica
  SOURCES fmhelpercr.cpp fmhelpercr.h)
