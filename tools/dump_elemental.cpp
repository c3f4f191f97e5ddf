// Prints the figures of libelemental (gelemental's compiled-in element data)
// as tab-separated lines, one per element, for generate_element_tables.py.
// Build: g++ -std=c++17 dump_elemental.cpp $(pkg-config --cflags --libs libelemental)
#include <libelemental/table.hh>

#include <iostream>

int main() {
  using namespace Elemental;
  initialize();
  const PropertyBase* columns[] = {
      &P_PHASE,         &P_DENSITY_SOLID,    &P_DENSITY_LIQUID,    &P_DENSITY_GAS,   &P_MELTING_POINT,
      &P_BOILING_POINT, &P_SPECIFIC_HEAT,    &P_COVALENT_RADIUS,   &P_ATOMIC_RADIUS, &P_LATTICE_TYPE,
      &P_CONFIGURATION, &P_OXIDATION_STATES, &P_ELECTRONEGATIVITY, &P_FIRST_ENERGY};
  for (const Element* e : get_table()) {
    std::cout << e->number << '\t' << e->symbol;
    for (const PropertyBase* p : columns) std::cout << '\t' << e->get_property_base(*p).get_string();
    std::cout << '\n';
  }
}
