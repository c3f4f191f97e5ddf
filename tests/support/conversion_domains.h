// The converter's domains found by name, for the tests of conversions and
// of unit lookup.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "calc/unit_tables.h"

inline const ConversionDomain& domainNamed(std::string_view name) {
  for (const ConversionDomain& domain : ConversionDomains)
    if (name == domain.name) return domain;
  ADD_FAILURE() << "no domain " << name;
  return ConversionDomains[0];
}
