// The shipped "units.dat": it loads whole, its names are unambiguous, and conversions across the
// categories give the values of the unit definitions (expected values worked out by hand with
// exact fractions).
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "pages/finance/section_readers.h"
#include "pages/finance/unit_convert.h"
#include "tests/pages/units_test_support.h"

namespace {

class ShippedUnits : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.Load(ShippedDataPath("units.dat"));
    ASSERT_EQ(engine_.GetError(), 0);
  }
  CUnitConvert engine_;
};

TEST_F(ShippedUnits, ConvertsAcrossCategories) {
  struct Case {
    const wchar_t* from;
    const wchar_t* to;
    double x;
    double expected;
  };
  const Case cases[] = {
      {L"inch", L"centimeter", 1, 2.54},
      {L"mile", L"kilometer", 1, 1.609344},
      {L"nautical mile", L"mile", 1, 1.1507794480235424839},
      {L"light-year", L"meter", 1, 9460730472580800},
      {L"square mile", L"acre", 1, 640},
      {L"acre", L"hectare", 1, 0.40468564224},
      {L"gallon (US)", L"liter", 1, 3.785411784},
      {L"gallon (imperial)", L"gallon (US)", 1, 1.2009499255048550204},
      {L"cubic foot", L"liter", 1, 28.316846592},
      {L"gallon (US)", L"cubic inch", 1, 231},
      {L"pound", L"kilogram", 1, 0.45359237},
      {L"ounce", L"gram", 1, 28.349523125},
      {L"stone", L"pound", 1, 14},
      {L"short ton", L"pound", 1, 2000},
      {L"week", L"hour", 1, 168},
      {L"kilometer per hour", L"meter per second", 36, 10},
      {L"kilometer per hour", L"mile per hour", 1, 0.62137119223733394691},
      {L"knot", L"km/h", 1, 1.852},
      {L"kilogram-force", L"pound-force", 1, 2.2046226218487756654},
      {L"atmosphere", L"psi", 1, 14.695948775513448581},
      {L"bar", L"atm", 1, 0.98692326671601282584},
      {L"torr", L"mmHg", 1, 0.99999985753369902142},
      {L"psi", L"kilopascal", 1, 6.8947572931683613},
      {L"kilowatt hour", L"megajoule", 1, 3.6},
      {L"British thermal unit", L"kilojoule", 1, 1.05505585262},
      {L"foot-pound-force", L"joule", 1, 1.3558179483314004},
      {L"kilowatt", L"horsepower", 1, 1.3410220895950279996},
      {L"metric horsepower", L"W", 1, 735.49875},
      {L"hertz", L"revolution per minute", 1, 60},
      {L"gibibyte", L"megabyte", 1, 1073.741824},
      {L"byte", L"bit", 1, 8},
      {L"revolution", L"degree", 1, 360},
      {L"gradian", L"degree", 1, 0.9},
      {L"arcminute", L"arcsecond", 1, 60},
      {L"mile per gallon (US)", L"kilometer per liter", 1, 0.42514370743027202204},
      {L"mile per gallon (US)", L"mile per gallon (imperial)", 1, 1.2009499255048550204},
  };
  for (const Case& c : cases) {
    double k = 0, off = 0;
    ASSERT_TRUE(engine_.GetConversion(c.from, c.to, &k, &off)) << std::wstring(c.from) << " -> " << std::wstring(c.to);
    EXPECT_NEAR(c.x * k + off, c.expected, 1e-12 * std::fabs(c.expected))
        << std::wstring(c.from) << " -> " << std::wstring(c.to);
  }
}

TEST_F(ShippedUnits, TemperaturesApplyTheirOffsets) {
  struct Case {
    const wchar_t* from;
    const wchar_t* to;
    double x;
    double expected;
  };
  const Case cases[] = {
      {L"Celsius", L"Fahrenheit", 100, 212},     {L"Fahrenheit", L"Celsius", -40, -40},
      {L"Fahrenheit", L"Celsius", 32, 0},        {L"kelvin", L"Celsius", 0, -273.15},
      {L"Celsius", L"kelvin", 25, 298.15},       {L"Rankine", L"Fahrenheit", 491.67, 32},
      {L"Fahrenheit", L"kelvin", 212, 373.15},   {L"Celsius", L"Rankine", 0, 491.67},
  };
  for (const Case& c : cases) {
    double k = 0, off = 0;
    ASSERT_TRUE(engine_.GetConversion(c.from, c.to, &k, &off)) << std::wstring(c.from);
    EXPECT_NEAR(c.x * k + off, c.expected, 1e-9) << std::wstring(c.from) << " -> " << std::wstring(c.to);
  }
}

// Where the true result is 0 - the zero point of an offset conversion - the conversion gives 0,
// not the binary residue of 5/9 and 255.37222... (7.1e-15 and -2.8e-14 were shown); a real small
// result next to it stays. References: the SI definitions (T/K = t/degC + 273.15, t/degF =
// 9/5 t/degC + 32, Rankine = 9/5 kelvin) in exact fractions.
TEST_F(ShippedUnits, ZeroPointsOfOffsetConversionsGiveZero) {
  struct Case {
    const char* what;
    const wchar_t* from;
    const wchar_t* to;
    double x;
    double expected;
    double tolerance;  // relative; 0: exactly. Next to a zero point the doubles' factors and offsets
                       // leave a result a few units of its terms off.
  };
  const Case cases[] = {
      {"32 F is 0 C", L"Fahrenheit", L"Celsius", 32, 0, 0},
      {"-459.67 F is 0 K", L"Fahrenheit", L"kelvin", -459.67, 0, 0},
      {"-459.67 F is 0 R", L"Fahrenheit", L"Rankine", -459.67, 0, 0},
      {"459.67 R is 0 F", L"Rankine", L"Fahrenheit", 459.67, 0, 0},
      {"491.67 R is 0 C", L"Rankine", L"Celsius", 491.67, 0, 0},
      {"-273.15 C is 0 K", L"Celsius", L"kelvin", -273.15, 0, 0},
      {"-273.15 C is 0 R", L"Celsius", L"Rankine", -273.15, 0, 0},
      {"273.15 K is 0 C", L"kelvin", L"Celsius", 273.15, 0, 0},
      {"-17.7777777777778 C, next to 0 F, is -4e-14 F", L"Celsius", L"Fahrenheit", -17.7777777777778, -4e-14, 0.3},
      {"32.0000000000001 F is 5.5556e-14 C", L"Fahrenheit", L"Celsius", 32.0000000000001, 1e-13 * 5 / 9, 0.3},
      {"273.150000000001 K is 1e-12 C", L"kelvin", L"Celsius", 273.150000000001, 1e-12, 0.1},
      {"a conversion without offset is the product", L"kilowatt hour", L"joule", 1, 3.6e6, 0},
  };
  for (const Case& c : cases) {
    double k = 0, off = 0;
    ASSERT_TRUE(engine_.GetConversion(c.from, c.to, &k, &off)) << c.what;
    const double result = ApplyConversion(c.x, k, off);
    if (c.tolerance == 0)
      EXPECT_EQ(result, c.expected) << c.what;
    else
      EXPECT_NEAR(result, c.expected, c.tolerance * std::fabs(c.expected)) << c.what;
  }
}

TEST_F(ShippedUnits, DifferentKindsDoNotConvert) {
  const wchar_t* pairs[][2] = {{L"meter", L"kilogram"}, {L"hertz", L"meter per second"},
                               {L"joule", L"watt"},     {L"kilometer per liter", L"kilometer"},
                               {L"Celsius", L"bit"},    {L"square meter", L"cubic meter"}};
  for (const auto& pair : pairs) {
    double k, c;
    EXPECT_FALSE(engine_.GetConversion(pair[0], pair[1], &k, &c)) << std::wstring(pair[0]);
    EXPECT_EQ(engine_.GetError(), UNIT_ERROR_NOT_SAME);
  }
}

// Units are found by name or symbol, the first match winning: a name or symbol used twice would
// silently pick the wrong unit.
TEST_F(ShippedUnits, NamesAndSymbolsAreUnambiguous) {
  std::map<std::wstring, int> owner;
  for (int i = 0; i < engine_.GetCount(); ++i) {
    const UNIT_STRUCT& unit = engine_.GetUnit(i);
    for (const CString* key : {&unit.name, &unit.symbol}) {
      auto [it, inserted] = owner.emplace(key->str(), i);
      EXPECT_TRUE(inserted || it->second == i) << "used twice: " << key->str();
    }
  }
}

// Every unit of a category converts to the category's first unit, so no definition names a
// unit of the wrong kind or one that is missing.
TEST_F(ShippedUnits, EveryCategoryIsOneKind) {
  CUnits reader;
  reader.SetFileName(ShippedDataPath("units.dat"));
  std::vector<SECTION_STRUCT> categories;
  ASSERT_TRUE(reader.GetUnitCategories(categories));
  ASSERT_GE(categories.size(), 12u);
  for (const SECTION_STRUCT& category : categories) {
    std::vector<UNIT_STRUCT> units;
    ASSERT_TRUE(reader.GetUnits(category.name, units)) << category.name.str();
    ASSERT_GE(units.size(), 2u) << category.name.str();
    for (const UNIT_STRUCT& unit : units) {
      double k = 0, c = 0;
      EXPECT_TRUE(engine_.GetConversion(unit.name, units[0].name, &k, &c))
          << category.name.str() << ": " << unit.name.str();
      EXPECT_TRUE(std::isfinite(k) && k > 0) << unit.name.str();
    }
  }
}

}  // namespace
