// The glossary's entries in menu order, one text each: the term, " := " and
// the definition, whose line feeds break it into the lines shown. The terms
// and their spelling are the menu's labels and stay as they are; where a
// label is misspelt, the definition spells the word right. Entry 64 is a
// person: surname, given name, life years. Written for this program from
// general chemistry references (docs/data-sources.md); the first two
// definitions are the program's historical texts.
#include "glossary/definition_list.h"

#include <iterator>
#include <string_view>

namespace {

// clang-format off
constexpr const char* Entries[] = {
  "Absolute Entropy := The entropy of any substance at a temperature above \n"
   "absolute zero.",
  "Absolute Uncertainty := The range of reliability of an experimental value.",
  "Absolute Zero := The lowest possible temperature: 0 K, which is -273.15\n"
   "degrees Celsius or -459.67 degrees Fahrenheit. There a substance is in its\n"
   "lowest energy state; by the third law of thermodynamics it can be approached\n"
   "but never reached.",
  "Absorption Sepctrum := Absorption spectrum: the wavelengths of light or other\n"
   "radiation that a substance absorbs, seen as dark lines or bands across a\n"
   "continuous spectrum. Each absorbed photon's energy equals the difference\n"
   "between two energy levels of the atom or molecule, so the spectrum identifies\n"
   "the substance.",
  "Actinide Series := The fifteen elements from actinium (Z = 89) to lawrencium\n"
   "(Z = 103), across which the 5f subshell fills. All are radioactive. Thorium\n"
   "and uranium occur in useful amounts in nature; most of the elements after\n"
   "uranium are made only in reactors or accelerators.",
  "Activated Complex := The short-lived arrangement of atoms at the top of the\n"
   "energy barrier between reactants and products (the transition state), with\n"
   "bonds partly broken and partly formed. It can go on to form the products or\n"
   "fall back to the reactants.",
  "Allotropes := Different structural forms of the same element in the same\n"
   "physical state, such as diamond, graphite and the fullerenes of carbon, or\n"
   "dioxygen (O2) and ozone (O3). Allotropes differ in physical and often in\n"
   "chemical properties.",
  "Alpha Particle := A helium-4 nucleus (two protons and two neutrons, charge +2)\n"
   "emitted by heavy nuclei such as uranium-238 and radium-226 in alpha decay,\n"
   "which lowers the mass number by 4 and the atomic number by 2. A sheet of paper\n"
   "or the outer skin stops alpha particles.",
  "Amalgam := An alloy of mercury with another metal; it is liquid or solid\n"
   "depending on how much mercury it holds. Sodium amalgam is a reducing agent,\n"
   "and an amalgam of silver, tin and mercury has long been used to fill teeth.\n"
   "Gold and silver were once extracted from their ores as amalgams.",
  "Amonton's Law := Amontons' law: at constant volume the pressure of a fixed\n"
   "amount of gas is proportional to its absolute temperature, P/T = constant, or\n"
   "P1/T1 = P2/T2. Named after Guillaume Amontons, who observed it around 1700; it\n"
   "is also called Gay-Lussac's law.",
  "Ampere := The SI base unit of electric current, symbol A: a flow of one\n"
   "coulomb per second, about 6.24 x 10^18 elementary charges each second. Since\n"
   "2019 it is defined by fixing the elementary charge at exactly 1.602176634 x\n"
   "10^-19 C.",
  "Amphoterism := The ability of a substance to react both as an acid and as a\n"
   "base. Water is amphoteric, and so are the oxides and hydroxides of aluminum,\n"
   "zinc and lead, which dissolve in acids and also in strong bases: Al(OH)3 + OH-\n"
   "-> [Al(OH)4]-.",
  "Angstrom := A unit of length equal to 10^-10 m, or 0.1 nm (symbol: A with a\n"
   "small ring above it). It is not an SI unit but is still used for atomic radii,\n"
   "bond lengths and X-ray wavelengths, which are a few angstroms. Named after the\n"
   "Swedish physicist Anders Jonas Angstrom.",
  "Anhydrous := Containing no water, especially no water of crystallization.\n"
   "Anhydrous copper(II) sulfate, CuSO4, is a white powder, while its hydrate\n"
   "CuSO4.5H2O is blue. Anhydrous salts such as calcium chloride are used as\n"
   "drying agents.",
  "Anion := A negatively charged ion: an atom or group of atoms with more\n"
   "electrons than protons, such as Cl-, O2-, OH- or SO4(2-). Nonmetals tend to\n"
   "form anions. In electrolysis the anions move toward the anode.",
  "Anode := The electrode at which oxidation takes place. In an electrolytic cell\n"
   "it is the positive electrode; in a galvanic (voltaic) cell, such as a battery\n"
   "that is being discharged, it is the negative one. The anions of the\n"
   "electrolyte move toward the anode.",
  "Antibonding Molecular Orbital := A molecular orbital whose energy is higher\n"
   "than that of the atomic orbitals it is formed from, with a node between the\n"
   "nuclei. Electrons in it weaken the bond. It is marked with an asterisk, as in\n"
   "sigma* or pi*.",
  "Arc Process := The Birkeland-Eyde process, the first industrial fixation of\n"
   "nitrogen (Norway, from 1903): air blown through an electric arc forms nitric\n"
   "oxide, N2 + O2 -> 2NO, which is oxidized further and absorbed in water to give\n"
   "nitric acid. It used much electricity and gave way to the Haber and Ostwald\n"
   "processes.",
  "Arrhenius Acid := A substance that raises the concentration of hydrogen ions,\n"
   "H+ (in water H3O+), when it dissolves in water, as HCl -> H+ + Cl-. Svante\n"
   "Arrhenius gave this definition in the 1880s as part of his theory of\n"
   "electrolytic dissociation.",
  "Arrhenius Base := A substance that raises the concentration of hydroxide ions,\n"
   "OH-, when it dissolves in water, as NaOH -> Na+ + OH-. An Arrhenius acid and\n"
   "base neutralize each other, forming water and a salt.",
  "Atomic Mass Unit (amu) := A unit of mass equal to 1/12 of the mass of one atom\n"
   "of carbon-12, about 1.66054 x 10^-27 kg. It is now called the unified atomic\n"
   "mass unit (u) or dalton (Da). A proton or a neutron has a mass of about 1 u.",
  "Atomic Number := The number of protons in the nucleus of an atom, symbol Z. It\n"
   "identifies the element and equals the number of electrons of the neutral atom;\n"
   "the periodic table orders the elements by it. Henry Moseley measured it from\n"
   "X-ray spectra in 1913.",
  "Atomic Orbital := A wave function of an electron in an atom, found by solving\n"
   "the Schrodinger equation; its square gives the probability of finding the\n"
   "electron in each region around the nucleus. Orbitals are named by n and l (1s,\n"
   "2p, 3d, ...), and each holds at most two electrons, of opposite spin.",
  "Atomic Radius := Half the distance between the nuclei of two neighboring atoms\n"
   "of an element that are bonded together (covalent radius) or touch in the metal\n"
   "(metallic radius). It decreases across a period as the nuclear charge grows,\n"
   "and increases down a group as shells are added.",
  "Aufbau Process := Building up an atom's electron configuration by adding\n"
   "electrons one at a time to the lowest-energy orbitals available, in the order\n"
   "1s 2s 2p 3s 3p 4s 3d 4p 5s ..., obeying the Pauli principle and Hund's rule.\n"
   "Some elements, such as chromium and copper, are exceptions.",
  "Azeotrope := A liquid mixture that boils at a constant temperature to a vapor\n"
   "of the same composition as the liquid, so that simple distillation cannot\n"
   "separate it further. Ethanol and water form one at about 95.6% ethanol by\n"
   "mass, which boils at 78.2 degrees Celsius.",
  "Avoirdupois Weight (av.;avdp.;avoir.) := The system of weights used in the USA\n"
   "and Britain for everyday goods, based on the pound of 16 ounces, each of 16\n"
   "drams; a pound is 7000 grains. The avoirdupois pound is defined as exactly\n"
   "0.45359237 kg, so an ounce is about 28.35 g.",
  "Avogadros number := Avogadro's number: the number of particles (atoms,\n"
   "molecules, ions) in one mole, 6.02214076 x 10^23. Since 2019 the Avogadro\n"
   "constant, NA = 6.02214076 x 10^23 mol^-1, is fixed exactly, and it defines the\n"
   "mole.",
  "Avogadro's Principle := Equal volumes of all gases at the same temperature and\n"
   "pressure contain the same number of molecules (Amedeo Avogadro, 1811). So a\n"
   "gas's volume is proportional to its amount in moles: a mole of an ideal gas\n"
   "fills 22.414 L at 0 degrees Celsius and 1 atm.",
  "Azimuthal (Angular) quantum number, l := The azimuthal (angular momentum)\n"
   "quantum number l sets the shape of an orbital and the electron's orbital\n"
   "angular momentum. It takes the values 0 to n - 1; l = 0, 1, 2 and 3 are the s,\n"
   "p, d and f subshells.",
  "Bayer Process := The refining of bauxite to pure aluminum oxide (alumina): the\n"
   "ore is digested in hot sodium hydroxide solution, which dissolves the alumina\n"
   "as sodium aluminate; iron oxide and other impurities are filtered off, and\n"
   "aluminum hydroxide is precipitated and heated to Al2O3 for the Hall process.",
  "Boiling Point := The temperature at which the vapor pressure of a liquid\n"
   "equals the pressure above it, so that bubbles of vapor form throughout the\n"
   "liquid. The normal boiling point is that at 1 atm (101.325 kPa): 100 degrees\n"
   "Celsius for water. It rises with the outside pressure.",
  "Bond Dissociation Energy := The energy needed to break one particular bond of\n"
   "a molecule in the gas phase into two fragments: H2 -> 2H takes about 436\n"
   "kJ/mol. The bond energies given in tables are often averages for a kind of\n"
   "bond over many compounds.",
  "Bond Distance := The bond length: the average distance between the nuclei of\n"
   "two bonded atoms, such as 74 pm in H2 and 154 pm for a carbon-carbon single\n"
   "bond. Double and triple bonds are shorter than single bonds between the same\n"
   "atoms. It is measured by X-ray diffraction or spectroscopy.",
  "Bond Order := The number of bonds between two atoms: 1 for a single, 2 for a\n"
   "double, 3 for a triple bond. In molecular orbital theory it is half the\n"
   "difference between the numbers of bonding and antibonding electrons; O2 has\n"
   "bond order 2. The higher it is, the shorter and stronger the bond between the\n"
   "same two atoms.",
  "Born-Haber Cycle := A cycle of steps (sublimation, ionization, bond\n"
   "dissociation, electron affinity and the forming of the lattice) that leads\n"
   "from the elements to an ionic solid. By Hess's law the enthalpies of the steps\n"
   "add up to the enthalpy of formation, so the lattice energy can be calculated.",
  "Boyles' Law := Boyle's law: at constant temperature the volume of a fixed\n"
   "amount of gas is inversely proportional to its pressure: PV = constant, or\n"
   "P1V1 = P2V2. Robert Boyle published it in 1662.",
  "Bronstead Acid := A Bronsted-Lowry acid is a proton donor: it gives a hydrogen\n"
   "ion, H+, to a base, as HCl does to water: HCl + H2O -> H3O+ + Cl-. By losing\n"
   "the proton the acid becomes its conjugate base. Proposed by Johannes Bronsted\n"
   "and by Thomas Lowry in 1923.",
  "Bronstead Base := A Bronsted-Lowry base is a proton acceptor, such as ammonia\n"
   "in NH3 + H2O <=> NH4+ + OH-. By accepting a proton the base becomes its\n"
   "conjugate acid. Every Bronsted acid-base reaction transfers a proton from an\n"
   "acid to a base.",
  "Buffer := A solution that resists changes of pH when small amounts of acid or\n"
   "base are added or when it is diluted. It holds a weak acid and its conjugate\n"
   "base (such as acetic acid and sodium acetate) or a weak base and its conjugate\n"
   "acid; its pH is pKa + log([A-]/[HA]).",
  "Canal Rays := Rays of positive ions that Eugen Goldstein saw in 1886 behind a\n"
   "perforated cathode in a gas discharge tube, coming through the holes (canals)\n"
   "in the cathode. They are ions of the gas in the tube; the lightest, from\n"
   "hydrogen, are protons.",
  "Catalyst := A substance that increases the rate of a reaction without being\n"
   "used up. It offers a pathway of lower activation energy and speeds the forward\n"
   "and reverse reactions alike, so it does not change the equilibrium. Enzymes\n"
   "are the catalysts of living cells.",
  "Catenation := The linking of atoms of the same element into chains or rings.\n"
   "Carbon does this more than any other element, which gives the vast number of\n"
   "organic compounds; silicon, phosphorus and sulfur (as in the S8 ring) also\n"
   "form such chains or rings.",
  "Cathode := The electrode at which reduction takes place. In an electrolytic\n"
   "cell it is the negative electrode; in a galvanic cell, such as a battery that\n"
   "is being discharged, it is the positive one. Cations move toward it; in\n"
   "electroplating the metal is deposited on the cathode.",
  "Cation := A positively charged ion: an atom or group of atoms with fewer\n"
   "electrons than protons, such as Na+, Ca2+, Fe3+ or NH4+. Metals tend to form\n"
   "cations. In electrolysis the cations move toward the cathode.",
  "Celcuis := Celsius: the temperature scale on which water freezes at 0 and\n"
   "boils at about 100 degrees at 1 atm. A temperature in degrees Celsius is the\n"
   "kelvin temperature less 273.15, so a step of one degree Celsius equals one\n"
   "kelvin. Named after Anders Celsius, whose scale of 1742 ran the other way.",
  "Charles' Law := At constant pressure the volume of a fixed amount of gas is\n"
   "proportional to its absolute temperature: V/T = constant, or V1/T1 = V2/T2\n"
   "with T in kelvin. Named after Jacques Charles, who found it around 1787;\n"
   "Joseph Gay-Lussac published it in 1802.",
  "Chelate := A complex in which one ligand binds to the central metal ion\n"
   "through two or more donor atoms, forming a ring that includes the metal, as in\n"
   "the complexes of ethylenediamine or EDTA. Chelates are usually more stable\n"
   "than similar complexes of ligands with one donor atom each.",
  "Chelating Agent := A ligand with two or more donor atoms that can bind to one\n"
   "metal ion at the same time, such as ethylenediamine (two N), oxalate (two O)\n"
   "or EDTA (six donor atoms). Chelating agents soften water, serve in titrations\n"
   "of metal ions and treat metal poisoning.",
  "Chemical Equilibrium := The state of a reversible reaction in which the\n"
   "forward and reverse reactions go on at equal rates, so that the concentrations\n"
   "of reactants and products no longer change. It is a dynamic state, described\n"
   "by the equilibrium constant K.",
  "Chiral Molecule or Ion := A molecule or ion that cannot be superimposed on its\n"
   "mirror image, like a left and a right hand; the two mirror-image forms are\n"
   "enantiomers. Most often it has a carbon atom bonded to four different groups.\n"
   "Enantiomers rotate plane-polarized light in opposite directions.",
  "Common-ion Effect := The decrease in the solubility of a salt, or in the\n"
   "ionization of a weak electrolyte, in a solution that already holds one of its\n"
   "ions. Silver chloride, for example, dissolves less in sodium chloride solution\n"
   "than in pure water, as Le Chatelier's principle predicts.",
  "Complex Ion := An ion made of a central metal atom or ion bonded to\n"
   "surrounding molecules or ions, the ligands, by coordinate bonds, such as\n"
   "[Cu(NH3)4]2+, [Ag(NH3)2]+ or [Fe(CN)6]4-. Each ligand donates an electron pair\n"
   "to the metal.",
  "Coordination Number := In a complex, the number of donor atoms bonded to the\n"
   "central atom: 6 in [Co(NH3)6]3+, 4 in [Cu(NH3)4]2+. In a crystal, the number\n"
   "of nearest neighbors of an atom or ion: 6 for Na+ in NaCl, 8 for Cs+ in CsCl,\n"
   "12 in close-packed metals.",
  "Covalent Bond := A chemical bond formed by two atoms sharing a pair of\n"
   "electrons, as in H2 or Cl2; two or three shared pairs make a double or a\n"
   "triple bond. When the two atoms differ in electronegativity the electrons are\n"
   "shared unequally and the bond is polar.",
  "Cracking := Breaking the large hydrocarbon molecules of petroleum into smaller\n"
   "ones, such as gasoline and alkenes like ethene and propene, by heat alone\n"
   "(thermal cracking) or by heat and a catalyst such as a zeolite (catalytic\n"
   "cracking). Steam cracking gives most of the ethene for plastics.",
  "Critical Temperature := The temperature above which a gas cannot be liquefied\n"
   "by pressure alone, however high; above it liquid and vapor can no longer be\n"
   "told apart. The pressure that liquefies the gas at this temperature is the\n"
   "critical pressure. It is 31 degrees Celsius for CO2 and 374 for water.",
  "Cyanamid Process := The Frank-Caro process (about 1900), an early way of\n"
   "fixing nitrogen: calcium carbide takes up nitrogen at about 1000 degrees\n"
   "Celsius, CaC2 + N2 -> CaCN2 + C. The calcium cyanamide was used as a\n"
   "fertilizer and to make ammonia, until the Haber process replaced it.",
  "Dalton's Law of Partial Pressure := In a mixture of gases that do not react,\n"
   "the total pressure is the sum of the partial pressures of the gases, P = P1 +\n"
   "P2 + ...; each gas exerts the pressure it would exert alone in the same volume\n"
   "at the same temperature. Stated by John Dalton in 1801.",
  "Dipole-Dipole interactions := Attractions between polar molecules: the\n"
   "positive end of one molecule's dipole attracts the negative end of another's.\n"
   "They add to the London forces and raise boiling points: acetone (56 degrees\n"
   "Celsius) boils far above butane (-1), of about the same molar mass.",
  "Dipole Moment := A measure of the separation of positive and negative charge\n"
   "in a bond or molecule: charge times distance, a vector. Its unit is the debye,\n"
   "D = 3.336 x 10^-30 C m. Water has 1.85 D, while the symmetric CO2 molecule has\n"
   "none, as its two bond dipoles cancel.",
  "Displacement Reaction := A reaction in which one element or group replaces\n"
   "another in a compound, as Zn + CuSO4 -> ZnSO4 + Cu, where the more reactive\n"
   "zinc displaces copper from its salt. The activity series of the metals tells\n"
   "which metal displaces which.",
  "Distillation := Separating a liquid mixture by boiling it and condensing the\n"
   "vapor, which is richer in the more volatile components. Simple distillation\n"
   "separates a liquid from dissolved solids; fractional distillation separates\n"
   "liquids whose boiling points are close, as in refining petroleum.",
  // 64: a person
  "Dobereiner, Johann W. (1780-1849) := German chemist, professor at Jena. In\n"
   "1829 he grouped similar elements in triads, such as chlorine, bromine and\n"
   "iodine, in which the middle atomic weight is about the mean of the other two:\n"
   "an early step toward the periodic table. In 1823 he built a lighter in which\n"
   "platinum ignites hydrogen.",
  "Downs Cell := The electrolytic cell that makes sodium metal, and chlorine,\n"
   "from molten sodium chloride, with calcium chloride added to lower the melting\n"
   "point to about 600 degrees Celsius. Sodium forms at the iron cathode and\n"
   "chlorine at the graphite anode, kept apart so that they cannot recombine.",
  "Earth's Composition := The Earth's crust is, by mass, about 46% oxygen, 28%\n"
   "silicon, 8% aluminum and 5% iron, followed by calcium, sodium, magnesium and\n"
   "potassium. The whole Earth, with its core of iron and nickel, is mostly iron\n"
   "(about a third), oxygen, silicon and magnesium.",
  "Electrical Conductivity := The ability of a material to carry an electric\n"
   "current, the reciprocal of its resistivity, in siemens per meter (S/m). Metals\n"
   "conduct by moving electrons, solutions of electrolytes and molten salts by\n"
   "moving ions. Metals conduct less when hot, semiconductors more.",
  "Electrolysis := Driving a non-spontaneous chemical reaction with an electric\n"
   "current passed through an electrolyte, a melt or solution: oxidation takes\n"
   "place at the anode and reduction at the cathode. It makes aluminum, sodium,\n"
   "chlorine and sodium hydroxide, and refines and plates metals.",
  "Electrolyte := A substance that forms ions when it dissolves in water or\n"
   "melts, so that the solution or melt conducts electricity. Strong electrolytes\n"
   "(NaCl, HCl) ionize completely, weak ones (acetic acid, ammonia) only partly;\n"
   "sugar is a nonelectrolyte.",
  "Electron Affinity := The energy released when an electron is added to a\n"
   "neutral atom in the gas phase, forming a negative ion: X(g) + e- -> X-(g).\n"
   "Chlorine has the highest, 349 kJ/mol. Adding a second electron, as to O-,\n"
   "always takes energy.",
  "Electron Configuration := The arrangement of an atom's electrons in shells and\n"
   "subshells, written as the subshells with their numbers of electrons as\n"
   "superscripts: 1s2 2s2 2p6 3s1, or [Ne]3s1, for sodium. The ground state\n"
   "follows the aufbau principle, the Pauli principle and Hund's rule.",
  "Electronegativity := The power of an atom in a molecule to attract shared\n"
   "electrons to itself (Linus Pauling). On Pauling's scale fluorine is the\n"
   "highest, 3.98, and cesium among the lowest, 0.79. A large difference between\n"
   "two atoms makes their bond polar or ionic.",
  "Electrophilic Displacement := Electrophilic substitution: the replacement of\n"
   "an atom or group of a molecule, usually hydrogen, by an electrophile (an\n"
   "electron-pair acceptor such as NO2+). It is typical of aromatic rings, as in\n"
   "the nitration of benzene: C6H6 + HNO3 -> C6H5NO2 + H2O, with sulfuric acid.",
  "Empirical Formula := The simplest whole-number ratio of the atoms of each\n"
   "element in a compound, found from its percentage composition: CH2O for\n"
   "glucose, whose molecular formula is C6H12O6, and CH for benzene, C6H6. Ionic\n"
   "compounds such as NaCl are written with it.",
  "Enantiomorphs := Objects, crystals or molecules that are mirror images of each\n"
   "other and cannot be superimposed, like the left- and right-handed crystals of\n"
   "quartz; mirror-image molecules are called enantiomers. They differ only in\n"
   "handedness and rotate polarized light in opposite directions.",
  "Endothermic := Describes a process that absorbs heat from its surroundings, so\n"
   "that its enthalpy change is positive (delta H > 0). Melting ice, evaporating\n"
   "water and decomposing calcium carbonate into calcium oxide and carbon dioxide\n"
   "are endothermic.",
  "Energy of Activation := The minimum energy that reacting particles need in\n"
   "order to react: the height of the energy barrier between reactants and\n"
   "products, symbol Ea. By the Arrhenius equation, k = A exp(-Ea/RT), the higher\n"
   "the barrier the slower the reaction; a catalyst lowers it.",
  "Enthalpy := A thermodynamic state function, H = U + PV. Its change, delta H,\n"
   "is the heat a system absorbs at constant pressure when it does no work other\n"
   "than expansion: negative for exothermic and positive for endothermic\n"
   "processes.",
  "Enthalpy of Sublimation := The enthalpy change when one mole of a solid turns\n"
   "directly into a gas at constant pressure; it equals the enthalpy of fusion\n"
   "plus that of vaporization at the same temperature. Solid carbon dioxide (dry\n"
   "ice) and iodine sublime readily.",
  "Entropy, S := A state function that measures the number of ways in which a\n"
   "system's energy and particles can be arranged, S = k ln W; loosely, its\n"
   "disorder. It rises on melting, boiling and mixing. In every spontaneous\n"
   "process the entropy of the system and its surroundings together increases.",
  "Enzyme := A biological catalyst, nearly always a protein, that speeds one\n"
   "particular reaction in living cells. The reacting molecule, the substrate,\n"
   "binds at the enzyme's active site. Enzymes are very specific and work best at\n"
   "a certain temperature and pH; examples are amylase and catalase.",
  "Equilibrium := A state in which nothing changes over time because opposing\n"
   "processes balance. In chemical equilibrium the forward and reverse reactions\n"
   "go on at equal rates; in phase equilibrium, as between water and its vapor in\n"
   "a closed flask, evaporation equals condensation.",
  "Equilibrium Constant := For aA + bB <=> cC + dD at equilibrium, K = [C]^c\n"
   "[D]^d / ([A]^a [B]^b), in concentrations (Kc) or partial pressures (Kp). It\n"
   "depends only on the temperature. A large K means that the products are\n"
   "favored; the standard Gibbs energy change is -RT ln K.",
  "Evaporation := The change of a liquid into vapor at its surface, below its\n"
   "boiling point. The fastest molecules escape, so the liquid left behind cools.\n"
   "Evaporation is faster at a higher temperature, from a larger surface and into\n"
   "moving or dry air.",
  "Exothermic := Describes a process that releases heat to its surroundings, so\n"
   "that its enthalpy change is negative (delta H < 0). Combustion, the\n"
   "neutralization of an acid by a base and the freezing of water are exothermic.",
  "Fahrenheit := The temperature scale on which water freezes at 32 and boils at\n"
   "212 degrees at 1 atm, so 180 Fahrenheit degrees equal 100 Celsius degrees: F =\n"
   "9/5 C + 32. Absolute zero is -459.67 degrees Fahrenheit. Proposed by Daniel\n"
   "Gabriel Fahrenheit in 1724.",
  "Faraday, F := The Faraday constant, F: the electric charge of one mole of\n"
   "electrons, F = NA e = 96485.33 C/mol (about 96500 C/mol). In electrolysis, n\n"
   "faradays of charge discharge n moles of a singly charged ion, such as\n"
   "depositing n moles of silver from Ag+.",
  "First Law of Thermodynamics := Energy is conserved: it is neither created nor\n"
   "destroyed, only changed from one form into another. For a closed system the\n"
   "change in internal energy equals the heat added to the system plus the work\n"
   "done on it: delta U = q + w.",
  "Flotation := Froth flotation, a way of concentrating ores: the finely ground\n"
   "ore is stirred with water, oils and frothing agents while air is blown\n"
   "through. The particles of the mineral, such as a metal sulfide, cling to the\n"
   "bubbles and rise in the froth, while the waste rock (gangue) sinks.",
  "Formal Charge := The charge an atom would have in a Lewis structure if the\n"
   "bonding electrons were shared equally: its valence electrons as a free atom,\n"
   "minus its lone-pair electrons, minus half its bonding electrons. Lewis\n"
   "structures with the smallest formal charges are usually the best.",
  "Frasch Process := The mining of sulfur from deep underground deposits (Herman\n"
   "Frasch, 1890s): superheated water at about 165 degrees Celsius is pumped down\n"
   "to melt the sulfur, and compressed air brings the molten sulfur up. Most\n"
   "sulfur is now recovered from natural gas and petroleum instead.",
  "Fuel Cell := A galvanic cell that turns the chemical energy of a fuel, such as\n"
   "hydrogen or methanol, and an oxidant, usually oxygen from air, directly into\n"
   "electricity for as long as they are supplied. A hydrogen-oxygen fuel cell\n"
   "makes only water: 2H2 + O2 -> 2H2O.",
  "Gamma Radiation := Electromagnetic radiation of very high energy (gamma rays)\n"
   "emitted by a nucleus as it drops from an excited state to a lower one, often\n"
   "after alpha or beta decay. It has no charge or mass, changes neither Z nor A,\n"
   "and is very penetrating: thick lead or concrete stops it.",
  "Gibbs Free Energy := G = H - TS, a state function. At constant temperature and\n"
   "pressure a process is spontaneous if its change, delta G = delta H - T delta\n"
   "S, is negative, and at equilibrium if it is zero; -delta G is the most\n"
   "non-expansion work the process can do.",
  "Graham's Law of Effusion := The rate at which a gas effuses through a tiny\n"
   "hole is inversely proportional to the square root of its molar mass:\n"
   "rate1/rate2 = sqrt(M2/M1). So hydrogen effuses four times as fast as oxygen.\n"
   "Stated by Thomas Graham in 1846.",
  "Ground State := The lowest-energy state of an atom, molecule or nucleus; its\n"
   "states of higher energy are excited states. In the ground state of an atom the\n"
   "electrons occupy the lowest orbitals available, as 1s1 in hydrogen.",
  "Guy-Lussac's Law of Combining Volumes := Gay-Lussac's law of combining volumes\n"
   "(1808): measured at the same temperature and pressure, the volumes of gases\n"
   "that react, and of gaseous products, are in ratios of small whole numbers; 2\n"
   "volumes of hydrogen and 1 of oxygen give 2 of steam.",
  "Haber Process := The industrial synthesis of ammonia, N2 + 3H2 <=> 2NH3, over\n"
   "an iron catalyst at about 400-500 degrees Celsius and 150-300 atm, the ammonia\n"
   "being removed as it forms. Developed by Fritz Haber and Carl Bosch\n"
   "(1909-1913), it supplies nitrogen fertilizers.",
  "Hall Process := The Hall-Heroult process (1886) for making aluminum: alumina\n"
   "dissolved in molten cryolite, Na3AlF6, at about 950 degrees Celsius is\n"
   "electrolyzed; aluminum collects at the carbon cathode and the carbon anodes\n"
   "burn away to CO2. Found by Charles Hall and Paul Heroult independently.",
  "Heat Capacity := The heat needed to raise the temperature of an object by one\n"
   "kelvin (one degree Celsius), C = q/delta T, in J/K. Per gram it is the\n"
   "specific heat, per mole the molar heat capacity. For a gas it is larger at\n"
   "constant pressure (Cp) than at constant volume (Cv).",
  "Henry's Law := At constant temperature the amount of a gas that dissolves in a\n"
   "liquid is proportional to the partial pressure of that gas above the liquid: c\n"
   "= kP. That is why a carbonated drink fizzes when it is opened. Stated by\n"
   "William Henry in 1803.",
  "Hess's Law := The enthalpy change of a reaction is the same whether it takes\n"
   "place in one step or in several, since enthalpy is a state function. Reaction\n"
   "enthalpies can thus be added like the equations, to find one that cannot be\n"
   "measured directly. Stated by Germain Hess in 1840.",
  "Heterogeneous Catalyst := A catalyst in a different phase from the reactants,\n"
   "usually a solid on whose surface gases or liquids react, such as iron in the\n"
   "Haber process, platinum and rhodium in the catalytic converters of cars, or\n"
   "nickel in the hydrogenation of vegetable oils.",
  "Hund's Rule := Electrons fill orbitals of equal energy, such as the three 2p\n"
   "orbitals, singly and with parallel spins before any of them takes a second\n"
   "electron. So nitrogen, 2p3, has three unpaired electrons, one in each 2p\n"
   "orbital.",
  "Hydration := The binding of water molecules to ions or molecules, above all\n"
   "the surrounding of dissolved ions by water molecules, which releases the\n"
   "hydration energy. Also the addition of water to a compound, as of ethene to\n"
   "make ethanol, or the water bound in a hydrate such as CuSO4.5H2O.",
  "Hydrogen bonding := An attraction between a hydrogen atom bonded to a very\n"
   "electronegative atom (N, O or F) and a lone pair on another such atom, as\n"
   "O-H...O in water. Stronger than other forces between molecules but much weaker\n"
   "than a covalent bond, it explains water's high boiling point, the open\n"
   "structure of ice and DNA base pairing.",
  "Hydrolysis := The splitting of a substance by reaction with water, as of an\n"
   "ester into an acid and an alcohol. Ions of salts hydrolyze too and change the\n"
   "pH: acetate gives a basic solution, CH3COO- + H2O <=> CH3COOH + OH-, and Al3+\n"
   "an acidic one.",
  "Ideal Gas law := PV = nRT, the equation of state of an ideal gas, where P is\n"
   "the pressure, V the volume, n the amount in moles, T the absolute temperature\n"
   "and R = 8.314 J/(mol K) = 0.08206 L atm/(mol K). Real gases follow it best at\n"
   "low pressure and high temperature.",
  "Ionic Bond := The electrostatic attraction between oppositely charged ions,\n"
   "formed when electrons pass from one atom to another, typically from a metal to\n"
   "a nonmetal, as in Na+Cl-. Ionic compounds form crystal lattices with high\n"
   "melting points and conduct when molten or dissolved.",
  "Ionization Energy := The minimum energy needed to remove an electron from an\n"
   "atom or ion in the gas phase in its ground state: X(g) -> X+(g) + e-.\n"
   "Hydrogen's is 1312 kJ/mol (13.6 eV). First ionization energies generally\n"
   "increase across a period and decrease down a group.",
  "Ions := Atoms or groups of atoms that carry an electric charge because they\n"
   "have lost or gained electrons: cations (positive, such as Na+ and NH4+) have\n"
   "lost them, anions (negative, such as Cl- and SO4(2-)) have gained them. Ions\n"
   "carry the current in electrolytes.",
  "Isoelectronic := Having the same number of electrons, or the same electron\n"
   "configuration. O2-, F-, Ne, Na+ and Mg2+ are isoelectronic, each with 10\n"
   "electrons (1s2 2s2 2p6); so are the molecules CO and N2.",
  "Joule := The SI unit of energy, work and heat, symbol J: the work done when a\n"
   "force of one newton moves its point of application one meter, 1 J = 1 N m = 1\n"
   "kg m^2 s^-2. One calorie is 4.184 J. Named after James Prescott Joule.",
  "Kelvin Temperature Scale := The absolute (thermodynamic) temperature scale,\n"
   "which starts at absolute zero, 0 K. Its unit, the kelvin (K), an SI base unit,\n"
   "is defined since 2019 by fixing the Boltzmann constant. A step of one kelvin\n"
   "equals one degree Celsius; water freezes at 273.15 K.",
  "Kilogram := The SI base unit of mass, symbol kg. Since 2019 it is defined by\n"
   "fixing the Planck constant at exactly 6.62607015 x 10^-34 J s; from 1889 it\n"
   "was the mass of the international prototype, a cylinder of platinum-iridium\n"
   "kept near Paris.",
  "Kinetic := Having to do with motion. Kinetic energy is the energy of a moving\n"
   "body, (1/2)mv^2; chemical kinetics studies the rates and mechanisms of\n"
   "reactions. A reaction under kinetic control gives the product that forms\n"
   "fastest, which need not be the most stable one.",
  "Kinetic Theory of Gases := Explains the behavior of gases by their molecules:\n"
   "tiny particles in constant, random, straight-line motion, whose own volume is\n"
   "negligible, that collide elastically and do not attract each other. Their\n"
   "average kinetic energy is proportional to the absolute temperature, (3/2)kT.",
  "Kroll Process := The production of titanium (and zirconium) metal: the oxide\n"
   "ore is heated with carbon and chlorine to titanium tetrachloride, TiCl4, which\n"
   "is purified and reduced by molten magnesium under argon: TiCl4 + 2Mg -> Ti +\n"
   "2MgCl2. Developed by William Kroll around 1940.",
  "Lattice Energy := The energy released when one mole of an ionic solid forms\n"
   "from its ions in the gas phase, or, by the opposite convention, needed to\n"
   "separate them: about 787 kJ/mol for NaCl. It grows with the charges of the\n"
   "ions and as they get smaller, so MgO's is far larger.",
  "Law of Conservation of Mass := In a chemical reaction mass is neither created\n"
   "nor destroyed: the products weigh as much as the reactants. Antoine Lavoisier\n"
   "established it by careful weighing in the 1770s and 1780s; the mass equivalent\n"
   "of reaction energies is far too small to measure.",
  "Law of Definite Proportions := A given compound always contains the same\n"
   "elements in the same proportions by mass, whatever its source or preparation:\n"
   "water is always 11.2% hydrogen and 88.8% oxygen by mass. Stated by Joseph\n"
   "Proust around 1800.",
  "Law of Multiple Proportions := When two elements form more than one compound,\n"
   "the masses of one that combine with a fixed mass of the other are in a ratio\n"
   "of small whole numbers: in CO and CO2, 12 g of carbon combine with 16 g and 32\n"
   "g of oxygen, 1:2. Stated by John Dalton around 1803.",
  "Le Chatelier's Principal := Le Chatelier's principle: when a system at\n"
   "equilibrium is disturbed by a change of concentration, pressure or\n"
   "temperature, the equilibrium shifts so as to partly undo the change. So\n"
   "raising the pressure on N2 + 3H2 <=> 2NH3 gives more ammonia.",
  "Leaching := Extracting a soluble part of a solid by dissolving it in a liquid,\n"
   "as gold is leached from its ore by sodium cyanide solution, copper by sulfuric\n"
   "acid, or alumina from bauxite by sodium hydroxide. Rain also leaches soluble\n"
   "nutrients from soils.",
  "Lewis Acid := An electron-pair acceptor: a species that can form a coordinate\n"
   "bond by accepting a pair of electrons from a Lewis base, such as BF3, AlCl3,\n"
   "H+ or a metal ion like Fe3+. The definition (G. N. Lewis, 1923) includes acids\n"
   "that contain no hydrogen.",
  "Lewis Base := An electron-pair donor: a species with a lone pair of electrons\n"
   "that it can share with a Lewis acid to form a coordinate bond, such as NH3,\n"
   "H2O, OH-, Cl- or CO. Every Bronsted base is also a Lewis base; the ligands of\n"
   "complexes are Lewis bases.",
  "Lewis Structure := A diagram of a molecule or ion that shows its valence\n"
   "electrons: shared pairs as lines between the atomic symbols and lone pairs as\n"
   "pairs of dots, arranged so that most atoms have an octet (hydrogen two). Water\n"
   "is H-O-H with two lone pairs on the oxygen.",
  "Ligand := An ion or molecule bound to the central metal atom or ion of a\n"
   "complex by donating one or more electron pairs, such as H2O, NH3, Cl-, CN- and\n"
   "CO. A ligand with one donor atom is monodentate; one with two or more is\n"
   "polydentate (chelating).",
  "London Forces := Weak attractions between all atoms and molecules, nonpolar\n"
   "ones too, caused by momentary dipoles, from the motion of electrons, that\n"
   "induce dipoles in their neighbors (Fritz London, 1930). They grow with the\n"
   "number of electrons: the halogens go from gases (F2, Cl2) to a solid (I2).",
  "Magnetic Orbital Quantum Number := The magnetic quantum number, ml, gives the\n"
   "orientation of an orbital in space. It takes the whole-number values from -l\n"
   "to +l, 2l + 1 in all, so a subshell has one s orbital, three p orbitals, five\n"
   "d orbitals or seven f orbitals.",
  "Magnetic Spin Number (s) := The spin magnetic quantum number, ms: the\n"
   "orientation of an electron's spin, +1/2 or -1/2 (\"up\" or \"down\"); the spin\n"
   "quantum number s of an electron is always 1/2. By the Pauli principle the two\n"
   "electrons in one orbital have opposite spins.",
  "Mass := The quantity of matter in a body and the measure of its inertia, its\n"
   "resistance to a change of motion. Unlike weight, it is the same everywhere.\n"
   "The SI unit of mass is the kilogram; masses are compared on a balance.",
  "Mass Number := The total number of protons and neutrons (nucleons) in the\n"
   "nucleus of an atom, symbol A, written as a superscript before the symbol or\n"
   "after the name: uranium-235 has 92 protons and 143 neutrons. Isotopes of an\n"
   "element differ in mass number.",
  "Maxwell-Boltzmann Distribution := The spread of molecular speeds, or kinetic\n"
   "energies, in a gas at a given temperature: few molecules are very slow or very\n"
   "fast, and most move near the most probable speed. At a higher temperature the\n"
   "curve flattens and shifts to higher speeds, so more molecules exceed the\n"
   "activation energy.",
  "Melting Point := The temperature at which a solid and its liquid are in\n"
   "equilibrium at a given pressure, usually 1 atm; ice melts at 0 degrees\n"
   "Celsius. A pure crystalline substance melts sharply at one temperature;\n"
   "impurities lower the melting point and widen its range.",
  "Meter := The meter (metre), symbol m, the SI base unit of length: the distance\n"
   "light travels in vacuum in 1/299792458 of a second (since 1983). It was first\n"
   "meant to be one ten-millionth of the distance from the North Pole to the\n"
   "equator.",
  "Mixture := Two or more substances together without chemical combination, each\n"
   "keeping its own properties, in proportions that can vary. A homogeneous\n"
   "mixture, or solution, such as air or salt water, is uniform; a heterogeneous\n"
   "one, such as sand in water, is not. Physical means separate them.",
  "Molarity (M) := The concentration of a solution in moles of solute per liter\n"
   "of solution, mol/L, written M: a 1 M sodium chloride solution holds 58.44 g of\n"
   "NaCl in each liter of solution. It changes slightly with temperature, as the\n"
   "volume does.",
  "Molecular Formula := A formula that gives the actual number of atoms of each\n"
   "element in one molecule, such as C6H12O6 for glucose or H2O2 for hydrogen\n"
   "peroxide. It is a whole-number multiple of the empirical formula (CH2O and\n"
   "HO).",
  "Nernst Equation := Gives the potential of an electrode or cell away from\n"
   "standard conditions: E = E(standard) - (RT/nF) ln Q, at 25 degrees Celsius E =\n"
   "E(standard) - (0.0592 V/n) log Q, where n is the number of electrons\n"
   "transferred and Q the reaction quotient.",
  "Neutron := An uncharged particle of the atomic nucleus, mass 1.008665 u,\n"
   "slightly more than the proton's. Isotopes of an element differ in their\n"
   "numbers of neutrons. A free neutron decays into a proton, an electron and an\n"
   "antineutrino, with a half-life of about 10 minutes. Discovered by James\n"
   "Chadwick in 1932.",
  "Newton := The SI unit of force, symbol N: the force that gives a mass of one\n"
   "kilogram an acceleration of one meter per second squared, 1 N = 1 kg m s^-2.\n"
   "On Earth a mass of about 102 g weighs one newton. Named after Isaac Newton.",
  "Nucleophilic Displacement := Nucleophilic substitution: the replacement of an\n"
   "atom or group, the leaving group, by a nucleophile (an electron-pair donor\n"
   "such as OH-, CN- or NH3), as in CH3Br + OH- -> CH3OH + Br-. It goes in one\n"
   "step (SN2) or through a carbocation (SN1).",
  "Ostwald Process := The industrial production of nitric acid: ammonia is burned\n"
   "with air over a platinum-rhodium gauze at about 900 degrees Celsius to nitric\n"
   "oxide, NO, which is oxidized to NO2 and absorbed in water: 3NO2 + H2O -> 2HNO3\n"
   "+ NO. Patented by Wilhelm Ostwald in 1902.",
  "Organic Chemistry := The chemistry of the compounds of carbon, chiefly those\n"
   "with carbon-hydrogen bonds: hydrocarbons and their derivatives, polymers and\n"
   "the molecules of living things. Carbon's oxides, the carbonates and the\n"
   "cyanides are usually counted as inorganic.",
  "Oxidation := The loss of electrons by an atom, ion or molecule, which raises\n"
   "its oxidation number: Fe2+ -> Fe3+ + e-. In older terms, also the gain of\n"
   "oxygen or the loss of hydrogen. Oxidation always goes with reduction; the\n"
   "oxidizing agent is itself reduced.",
  "Oxidation Number := The charge an atom would have if all its bonds were ionic,\n"
   "each bond's electrons given to the more electronegative atom. It is 0 in an\n"
   "element, usually +1 for H and -2 for O, and the numbers in a species add up to\n"
   "its charge: S is +6 in SO4(2-).",
  "Parkes process := The removal of silver (and gold) from lead: zinc is stirred\n"
   "into the molten lead; the precious metals dissolve far better in zinc, which\n"
   "does not mix with lead and rises as a crust that is skimmed off, and the zinc\n"
   "is then distilled away. Patented by Alexander Parkes in 1850.",
  "Pauli Exclusion Principle := No two electrons in an atom can have the same\n"
   "four quantum numbers n, l, ml and ms. So an orbital holds at most two\n"
   "electrons, of opposite spin, a subshell 2(2l + 1) and a shell 2n^2 electrons.\n"
   "Stated by Wolfgang Pauli in 1925.",
  "pH := A measure of acidity: pH = -log10 [H+], the hydrogen ion concentration\n"
   "(strictly, activity) in mol/L. At 25 degrees Celsius pure water has pH 7;\n"
   "acidic solutions are below 7, basic ones above. Each unit is a tenfold change\n"
   "in [H+].",
  "Phase := A part of a system that is uniform in composition and physical state\n"
   "and is separated from other parts by a boundary. Ice, liquid water and water\n"
   "vapor are three phases; oil floating on water makes two liquid phases; air is\n"
   "one gas phase.",
  "Photosynthesis := The process by which green plants, algae and cyanobacteria\n"
   "use the energy of light, absorbed by chlorophyll, to make glucose from carbon\n"
   "dioxide and water, releasing oxygen: 6CO2 + 6H2O -> C6H12O6 + 6O2.",
  "pK := The negative decimal logarithm of an equilibrium constant, pK = -log10\n"
   "K, such as pKa for the dissociation of an acid. The smaller the pKa, the\n"
   "stronger the acid; acetic acid's is 4.76. A buffer of equal amounts of an acid\n"
   "and its conjugate base has pH = pKa.",
  "Pressure := Force per unit area, P = F/A. Its SI unit is the pascal (1 Pa = 1\n"
   "N/m^2); 1 atm = 101325 Pa = 760 mmHg, and 1 bar = 100000 Pa. A gas exerts\n"
   "pressure by the collisions of its molecules with the walls of its container.",
  "Principal Quantum Number := The quantum number n = 1, 2, 3, ... that names an\n"
   "electron's shell. It mainly sets an orbital's energy and size: the larger n,\n"
   "the farther the electron is on average from the nucleus. A shell holds at most\n"
   "2n^2 electrons.",
  "Proton := A positively charged particle of the atomic nucleus, with a charge\n"
   "of +1.602 x 10^-19 C, equal and opposite to the electron's, and a mass of\n"
   "1.007276 u, about 1836 times the electron's. The number of protons is the\n"
   "atomic number. A hydrogen ion, H+, is a proton.",
  "Quantum := The smallest amount of energy that can be emitted or absorbed as\n"
   "electromagnetic radiation of frequency nu: E = h nu, where h is Planck's\n"
   "constant (Max Planck, 1900). In general, a discrete step by which a quantity\n"
   "such as energy changes; a quantum of light is a photon.",
  "Radioactivity := The spontaneous decay of unstable atomic nuclei with the\n"
   "emission of radiation: alpha particles, beta particles (electrons or\n"
   "positrons) or gamma rays. Each radioactive isotope decays with its own\n"
   "half-life. Discovered by Henri Becquerel in uranium salts in 1896.",
  "Reduction := The gain of electrons by an atom, ion or molecule, which lowers\n"
   "its oxidation number: Cu2+ + 2e- -> Cu. In older terms, also the loss of\n"
   "oxygen or the gain of hydrogen. Reduction always goes with oxidation; the\n"
   "reducing agent is itself oxidized.",
  "Resonance := The description of a molecule or ion that no single Lewis\n"
   "structure fits by two or more structures that differ only in where the\n"
   "electrons are; the real structure is a hybrid of them, lower in energy than\n"
   "any one. Benzene and the carbonate ion, CO3(2-), are examples.",
  "Roasting := Heating an ore in air below its melting point, to turn sulfides\n"
   "into oxides before they are reduced to the metal, as 2ZnS + 3O2 -> 2ZnO +\n"
   "2SO2, or to drive off volatile impurities such as arsenic.",
  "Salt Effect := The increase in the solubility of a sparingly soluble salt, or\n"
   "in the ionization of a weak electrolyte, caused by other salts in the solution\n"
   "that share no ion with it. The added ions raise the ionic strength, which\n"
   "lowers the activities of the dissolved ions.",
  "Sample := A portion of a material taken for testing or analysis, which should\n"
   "represent the whole in its composition; also the material placed in an\n"
   "instrument to be measured. How a sample is taken and kept affects the accuracy\n"
   "of the result.",
  "Second := The SI base unit of time, symbol s: the duration of 9192631770\n"
   "periods of the radiation of the transition between the two hyperfine levels of\n"
   "the ground state of the cesium-133 atom (since 1967).",
  "Second Law of Thermodynamics := The entropy of an isolated system never\n"
   "decreases: in every spontaneous process the total entropy of a system and its\n"
   "surroundings increases. So heat flows by itself only from hot to cold, and no\n"
   "engine working in a cycle can turn heat completely into work.",
  "Shielding := The screening of an outer electron from the full charge of the\n"
   "nucleus by the electrons between them, so that the electron feels a smaller\n"
   "effective nuclear charge, Zeff. Inner-shell electrons shield well; electrons\n"
   "of the same shell shield each other poorly.",
  "Smelting := Extracting a metal from its ore by heating and melting it, usually\n"
   "with a reducing agent such as carbon (coke) and a flux that carries off the\n"
   "impurities as slag, as iron is made in a blast furnace: Fe2O3 + 3CO -> 2Fe +\n"
   "3CO2.",
  "Solubility Product, K := The solubility product constant, Ksp, the equilibrium\n"
   "constant for a sparingly soluble salt dissolving: the product of the\n"
   "concentrations of its ions, each raised to its coefficient. For AgCl, Ksp =\n"
   "[Ag+][Cl-] = 1.8 x 10^-10 at 25 degrees Celsius.",
  "Specific Heat := The heat needed to raise the temperature of one gram of a\n"
   "substance by one kelvin (one degree Celsius): 4.18 J/(g K) for liquid water\n"
   "and 0.45 J/(g K) for iron. The high specific heat of water moderates the\n"
   "climate near the sea.",
  "Standard Hydrogen Electrode := The reference electrode whose potential is\n"
   "defined as 0 V at every temperature: platinum coated with platinum black, in\n"
   "an acid solution of hydrogen ion activity 1, with hydrogen gas at 1 bar\n"
   "bubbling over it: 2H+ + 2e- <=> H2. Other electrode potentials are measured\n"
   "against it.",
  "Standard State := The reference state for thermodynamic data: for a gas, the\n"
   "pure ideal gas at 1 bar (formerly 1 atm); for a liquid or solid, the pure\n"
   "substance at 1 bar; for a solute, 1 mol/L (or 1 mol/kg). Temperature is not\n"
   "part of it, but tables are usually for 25 degrees Celsius.",
  "Stereo Isomers := Stereoisomers: compounds with the same molecular formula and\n"
   "the same sequence of bonded atoms that differ only in the arrangement of their\n"
   "atoms in space, such as enantiomers (mirror images, like the two lactic acids)\n"
   "and cis-trans isomers (cis- and trans-2-butene).",
  "Structural Isomers := Compounds with the same molecular formula whose atoms\n"
   "are bonded in a different order, such as butane and 2-methylpropane (C4H10) or\n"
   "ethanol and dimethyl ether (C2H6O). They differ in physical and often in\n"
   "chemical properties.",
  "Subshell := A group of orbitals of one shell with the same quantum numbers n\n"
   "and l, such as 2p or 3d. The s, p, d and f subshells have 1, 3, 5 and 7\n"
   "orbitals and hold at most 2, 6, 10 and 14 electrons.",
  "Thermite Process := A very exothermic reaction of aluminum powder with a metal\n"
   "oxide, usually iron(III) oxide: 2Al + Fe2O3 -> Al2O3 + 2Fe, which yields\n"
   "molten iron. It is used to weld rails and to make metals such as chromium from\n"
   "their oxides. Invented by Hans Goldschmidt in the 1890s.",
  "Third Law of Thermodynamics := The entropy of a perfect crystal of a pure\n"
   "substance is zero at absolute zero. It gives every substance an absolute\n"
   "entropy. Another statement of the law is that absolute zero cannot be reached\n"
   "in a finite number of steps.",
  "Triple Point := The one temperature and pressure at which the solid, liquid\n"
   "and gas of a substance are in equilibrium together. Water's is 0.01 degrees\n"
   "Celsius (273.16 K) at 611.657 Pa; carbon dioxide's is at -56.6 degrees Celsius\n"
   "and 5.11 atm, so dry ice does not melt at 1 atm.",
  "Uncertainty Principle := Heisenberg's principle (1927): the position and the\n"
   "momentum of a particle cannot both be known exactly at the same time; the\n"
   "product of their uncertainties is at least h/(4 pi). So for an electron in an\n"
   "atom only the probability of finding it in a region can be given.",
  "Unit Charge := The elementary charge, e: the size of the charge of one\n"
   "electron or proton, exactly 1.602176634 x 10^-19 C (since 2019). Every free\n"
   "charge is a whole multiple of it, and the charges of ions, such as 2+ or 3-,\n"
   "are given in units of it.",
  "Valence Electrons := The electrons of an atom that take part in bonding: for\n"
   "main-group elements those of the outermost shell, for transition metals also\n"
   "the d electrons. Elements of the same group have the same number of them,\n"
   "which shapes their chemistry: carbon has four, chlorine seven.",
  "Van Der Waals force := The van der Waals forces are the weak attractions\n"
   "between molecules that are not chemical bonds: dipole-dipole, dipole-induced\n"
   "dipole and London dispersion forces. Named after Johannes van der Waals, who\n"
   "corrected the gas law for them and for the size of molecules in 1873.",
  "Volt := The SI unit of electric potential difference and electromotive force,\n"
   "symbol V: the potential difference across which one coulomb of charge gains or\n"
   "loses one joule of energy, 1 V = 1 J/C = 1 W/A. Named after Alessandro Volta.",
  "Volume := The amount of space that a substance or object occupies. Its SI unit\n"
   "is the cubic meter, m^3; chemists mostly use the liter, 1 L = 1 dm^3 = 1000\n"
   "cm^3 (or mL). The volume of a gas depends on its temperature and pressure.",
  "Watt := The SI unit of power, symbol W: one joule per second, 1 W = 1 J/s = 1\n"
   "V A. A kilowatt-hour of energy is 3.6 MJ. Named after James Watt.",
  "Wavelength, lambda := The distance between two successive crests, or any two\n"
   "corresponding points, of a wave, symbol lambda. For light, lambda = c/nu,\n"
   "where c is the speed of light and nu the frequency; visible light runs from\n"
   "about 400 nm (violet) to 700 nm (red).",
  "Wave Mechanics := Quantum mechanics in the form Erwin Schrodinger gave it in\n"
   "1926, which describes an electron in an atom by a wave function, a solution of\n"
   "the Schrodinger equation. The allowed solutions are the orbitals and their\n"
   "energies; the square of the wave function gives the probability density.",
  "Weak Electrolyte := A substance that ionizes only partly in solution, so that\n"
   "the solution conducts electricity poorly and its ions are in equilibrium with\n"
   "the un-ionized molecules. Weak acids such as acetic acid and weak bases such\n"
   "as ammonia are weak electrolytes.",
  "Weight := The force with which gravity pulls on a body: its mass times the\n"
   "local acceleration of gravity, W = mg, in newtons. A mass of 1 kg weighs about\n"
   "9.81 N on Earth but only a sixth of that on the Moon. In everyday use, and in\n"
   "\"atomic weight\", weight means mass.",
  "Work := Energy transferred when a force moves an object: the force times the\n"
   "distance moved along it, in joules. A gas expanding against a constant outside\n"
   "pressure P does work P delta V on its surroundings; electrical work is charge\n"
   "times potential difference.",
  "X-Ray Diffraction := The scattering of X-rays by the regularly spaced atoms of\n"
   "a crystal into beams in definite directions, given by Bragg's law, n lambda =\n"
   "2d sin theta. The pattern reveals the arrangement of the atoms, bond lengths\n"
   "and angles. Discovered by Max von Laue in 1912.",
  "Zeeman Effect := The splitting of the spectral lines of atoms into several\n"
   "components when the atoms are in a magnetic field, which separates the\n"
   "energies of states with different magnetic quantum numbers. Discovered by\n"
   "Pieter Zeeman in 1896.",
  "Zwitterion := A molecule that carries both a positive and a negative charge\n"
   "and is neutral overall, formed by an internal acid-base reaction; an amino\n"
   "acid in water near its isoelectric point is one, as glycine, +H3N-CH2-COO-.",
};
// clang-format on

// "term := definition", the term not empty: the menu's label is what stands
// before ":=".
constexpr bool everyEntryHasATerm() {
  // Each entry, a pointer to a string literal, is turned into a string_view, whose length is
  // counted up to the terminating null. This function is only evaluated by the static_assert
  // below, so the whole scan runs at compile time and costs nothing at run time. An entry that
  // fails the test therefore stops the build, where it could otherwise reach the screen as a menu
  // item with no label.
  for (const std::string_view entry : Entries) {
    // The search is for the first " := ", spaces included, and entryTerm and entryDefinition below
    // search the same way, so all three agree on where the label ends. A bare ":=" without the
    // spaces around it does not count. For example, in "Ampere := The SI base unit..." the mark is
    // found at 6.
    const std::size_t mark = entry.find(" := ");
    // Both failures are caught here. npos means the entry has no separator. A mark of 0 means the
    // entry begins with " := ", which leaves an empty label. Either one makes the function return
    // false, and the static_assert then fails with its message. A term that itself contains a
    // colon or a comma, as in "Entropy, S", passes, because only the four-character separator is
    // looked for.
    if (mark == std::string_view::npos || mark == 0) return false;
  }
  // This is reached only when every one of the entries has a separator at a position greater than
  // zero. It is the guarantee entryTerm and entryDefinition depend on: for texts taken from
  // Entries, their "no separator" branches are never used.
  return true;
}

// The build fails unless the array holds exactly this many entries. Adding, removing or merging a
// glossary text therefore means changing this number together with the entries. Entries are
// identified by their position in menu order, so inserting one in the middle moves every later
// entry one place; the "64: a person" marker above, for example, would then no longer name the
// right entry.
static_assert(std::size(Entries) == 192, "the glossary has 192 terms");
// This runs the separator check over all entries while compiling. The message in quotes is what
// the compiler reports when some entry has no " := " or has nothing before it.
static_assert(everyEntryHasATerm(), "every entry is \"term := definition\"");

}  // namespace

// The span covers the whole array, with its size fixed by the static_assert. It points into
// Entries, which has static storage, so the span and every text it reaches stay valid for the life
// of the program. An index into the span is an entry's place in menu order, and valid indices run
// from 0 to one less than the span's size.
const std::span<const char* const> DefinitionList = Entries;

// This returns the label part of an entry as a view into the same characters; no text is copied.
// The result stays valid only as long as the storage behind the given entry, which for texts from
// DefinitionList is the whole run. A text with no separator comes back whole. That makes the
// function usable on any text, although for the entries above the static_assert guarantees a
// separator.
std::string_view entryTerm(std::string_view entry) {
  // For "Avoirdupois Weight (av.;avdp.;avoir.) := The system..." the mark is the position of the
  // space before ":=". Everything before that point, the brackets and semicolons included, is the
  // label, so it keeps the menu's spelling exactly as written.
  const std::size_t mark = entry.find(" := ");
  // Building the view from the data pointer and the mark is the same as taking the first mark
  // characters; for example, "Angstrom := A unit..." gives mark 8 and the term "Angstrom". On the
  // npos branch the original view is returned unchanged rather than an empty one, so a text that
  // is not in "term := definition" form is shown as its own label.
  return mark == std::string_view::npos ? entry : std::string_view(entry.data(), mark);
}

// This returns the text after the separator as a view into the same characters, with its line
// feeds kept. Those line feeds are where the entry's lines break: layoutEntry starts a new line at
// each '\n' and wraps only the lines that are too wide for the screen. The view ends where the
// given entry ends.
std::string_view entryDefinition(std::string_view entry) {
  // Because this is the first " := ", a later " := " inside a definition would stay part of the
  // definition and not split it again. The term and the definition always divide the entry at the
  // same point that entryTerm uses.
  const std::size_t mark = entry.find(" := ");
  // A text with no separator has no definition, and the function returns an empty view, not the
  // whole text. In that case entryTerm and entryDefinition do not join back into the original: the
  // term is the whole text and the definition is empty.
  if (mark == std::string_view::npos) return {};
  // The 4 skips the four characters of " := ", so the definition starts at its first character and
  // not at the space before it. For "Ampere := The SI base unit...", the mark is 6 and start is
  // 10, the position of the "T".
  const std::size_t start = mark + 4;
  // find only reports a mark where all four separator characters fit inside the entry, so start is
  // never beyond entry.size() and the subtraction cannot wrap around. An entry that ends right
  // after the separator, such as "X := " (mark 1, start 5, size 5), gives an empty definition. The
  // result points into the entry's own storage; nothing is copied.
  return std::string_view(entry.data() + start, entry.size() - start);
}
