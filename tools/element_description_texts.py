"""The description paragraphs, by atomic number.

An entry is either (lines, text): prose that tools/element_descriptions.py
breaks into exactly that many lines of at most 30 characters, or a list of
ready-made lines that is copied as it stands (30 characters too, except the
historical carbon and iron paragraphs). Plain ASCII only.
"""
import os
import re

_identities = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                           "src", "elements", "element_identities.h")
with open(_identities) as _f:
    NAMES = [""] + re.findall(r'\{"\w+", +"(\w+)",', _f.read())

PARAGRAPHS = {}

PARAGRAPHS[1] = (13, """
Hydrogen was recognized as a distinct substance by Cavendish in 1766 and
named by Lavoisier. It is the most abundant element in the universe; on
earth it is found mostly in water and organic compounds. It is used to make
ammonia, to harden fats and to refine petroleum; liquid hydrogen is a rocket
fuel. Deuterium and tritium are its heavy isotopes.
""")

PARAGRAPHS[2] = (13, """
Helium was first seen as a line in the spectrum of the sun during the
eclipse of 1868. Ramsay found it on earth in 1895 in the uranium mineral
cleveite. It is recovered from natural gas, where it collects from
radioactive decay. Helium fills balloons and airships, cools superconducting
magnets as a liquid, and is mixed with oxygen for deep sea diving.
""")

PARAGRAPHS[3] = (13, """
Lithium was discovered by Arfwedson in 1817 in petalite, and the metal was
isolated by Brande and Davy. The lightest of all metals, it occurs in
spodumene, lepidolite and salt brines. Lithium is used in greases, ceramics
and glass, in light alloys and in batteries. Lithium carbonate is a drug for
the treatment of manic depression.
""")

PARAGRAPHS[4] = (13, """
Beryllium was discovered as an oxide in beryl and emerald by Vauquelin in
1798, and the metal was isolated in 1828 by Wohler and by Bussy. Copper with
a little beryllium makes hard springs and tools that do not spark. Light and
transparent to X-rays, the metal serves for windows in X-ray tubes and as a
neutron reflector in reactors. Its dust is toxic.
""")

PARAGRAPHS[5] = (13, """
Boron was isolated in 1808 by Gay-Lussac and Thenard and by Davy. It is
found as borax, kernite and colemanite, mostly in California. Borax is used
in detergents and boric acid as a mild antiseptic. Boron oxide gives heat
resistant glasses such as Pyrex. Boron absorbs neutrons in reactor control
rods and is added to silicon in semiconductors.
""")

PARAGRAPHS[6] = [
    "Carbon is found naturally in",
    "three distinct forms: coal,",
    "diamond, and graphite.  Known",
    "from ancient times, it combines",
    "in tetravalent fashion in",
    "millions of compounds which",
    "are studied within organic",
    "chemistry.  With hydrogen and",
    "oxygen it forms long chains,",
    "binding to itself like no",
    "other atom.  Animal life is",
    "based on carbon and so are",
    "plastics and polymers.",
]

PARAGRAPHS[7] = (13, """
Nitrogen was discovered by Daniel Rutherford in 1772. It makes up 78 percent
of the air and is part of every protein. Since the Haber process of 1913 it
is taken from the air to make ammonia for fertilizers, and from that nitric
acid and explosives. Liquid nitrogen is a common refrigerant, and the gas is
used as an inert blanket in industry.
""")

PARAGRAPHS[8] = (13, """
Oxygen was discovered by Scheele in 1772 and by Priestley in 1774, and was
named by Lavoisier. It is the most abundant element in the earth's crust,
bound in water, silicates and oxides, and makes up 21 percent of the air.
Oxygen is used in steelmaking, in welding and cutting torches, in medicine
and as an oxidizer for rocket fuels.
""")

PARAGRAPHS[9] = (13, """
Fluorine was isolated in 1886 by Henri Moissan, who electrolyzed potassium
fluoride in hydrogen fluoride. It is the most reactive of all elements. Its
minerals are fluorite and cryolite. Fluorine is used to make uranium
hexafluoride for enriching uranium, refrigerants and Teflon. Fluorides added
to toothpaste and water prevent tooth decay.
""")

PARAGRAPHS[10] = (13, """
Neon was discovered in 1898 by Ramsay and Travers in the distillation of
liquid air, which holds about 18 parts per million of it and is its only
source. Neon glows reddish orange in an electric discharge and is widely
used in advertising signs. It is also used in indicator lamps, in
helium-neon lasers and as a refrigerant.
""")

PARAGRAPHS[11] = (13, """
Sodium was first isolated by Humphry Davy in 1807 by electrolysis of molten
caustic soda. It is the sixth most abundant element in the earth's crust,
found in rock salt, in sea water and in many silicate minerals. The soft
metal is used in sodium vapor street lamps and as a coolant in fast breeder
reactors. Its compounds, salt, soda ash and lye, are staples of industry.
""")

PARAGRAPHS[12] = (13, """
Magnesium was recognized as an element by Joseph Black in 1755 and isolated
by Davy in 1808. It is found in magnesite and dolomite, and much is taken
from sea water. Its light, strong alloys with aluminum are used in aircraft
and car parts. It burns with a brilliant white light in flares and
fireworks. Magnesium is at the heart of chlorophyll.
""")

PARAGRAPHS[13] = (13, """
Aluminum was first prepared by Oersted in 1825 and by Wohler in 1827. It is
the most abundant metal in the earth's crust, but was costly until Hall and
Heroult found in 1886 how to win it by electrolysis of alumina from bauxite.
Light and resistant to corrosion, it is used for aircraft, cans, foil and
power lines. Ruby and sapphire are crystals of its oxide.
""")

PARAGRAPHS[14] = (13, """
Silicon was isolated by Berzelius in 1824. It is the second most abundant
element in the earth's crust, found in sand, quartz and the silicates of
most rocks. Silica is the raw material of glass and cement. Pure silicon is
the semiconductor of transistors, integrated circuits and solar cells.
Silicones serve as oils, rubbers and sealants.
""")

PARAGRAPHS[15] = (13, """
Phosphorus was discovered by Hennig Brand in 1669, who prepared it from
urine. It occurs in phosphate rock such as apatite. White phosphorus glows
in the dark and ignites in air; the more stable red form is used on the
striking surface of safety matches. Most phosphorus goes into fertilizers
and detergents. It is vital to bones, teeth and DNA.
""")

PARAGRAPHS[16] = (13, """
Sulfur, the brimstone of the ancients, was shown to be an element by
Lavoisier in 1777. It is found free near volcanoes and in salt domes, from
which it is mined by the Frasch process, and in sulfide ores, gypsum and
petroleum. Most sulfur is made into sulfuric acid, the most widely made
industrial chemical. It is used to vulcanize rubber.
""")

PARAGRAPHS[17] = (13, """
Chlorine was prepared by Scheele in 1774 and shown to be an element by Davy
in 1810, who named it for its greenish yellow color. It occurs as common
salt in sea water and rock salt. Chlorine is used to purify drinking water,
to bleach paper and cloth and to make plastics such as PVC, solvents and
hydrochloric acid. It was a poison gas in 1915.
""")

PARAGRAPHS[18] = (13, """
Argon was discovered in 1894 by Lord Rayleigh and William Ramsay, who traced
it from a small difference in density between nitrogen taken from air and
nitrogen made from its compounds. Nearly one percent of the air is argon. It
is used to fill light bulbs and fluorescent tubes, and as an inert shield in
arc welding and in growing silicon and germanium crystals.
""")

PARAGRAPHS[19] = (13, """
Potassium was the first metal isolated by electrolysis, by Davy in 1807 from
molten caustic potash. It is found in sylvite, carnallite and feldspars, and
in salt beds left by ancient seas. Most potash is used as fertilizer.
Potassium nitrate is used in gunpowder and matches. Potassium ions are
essential to the working of nerves and muscles.
""")

PARAGRAPHS[20] = (13, """
Calcium was isolated by Davy in 1808. The fifth most abundant element in the
earth's crust, it is found in limestone, chalk and marble, gypsum, fluorite
and apatite. Lime made from limestone is used in cement, mortar, steelmaking
and water treatment. The metal is a reducing agent for other metals. Calcium
is essential to bones, teeth and shells.
""")

PARAGRAPHS[21] = (13, """
Scandium was discovered by Nilson in 1879 in the minerals euxenite and
gadolinite from Scandinavia. Cleve saw that it was the eka-boron predicted
by Mendeleev. It is found in thortveitite and is recovered as a by-product
of uranium refining. Scandium iodide is added to high intensity lamps to
give a light close to sunlight, and small amounts strengthen aluminum
alloys.
""")

PARAGRAPHS[22] = (13, """
Titanium was discovered in ilmenite by William Gregor in 1791 and named by
Klaproth in 1795 after the Titans. It is the ninth most abundant element in
the earth's crust, in rutile and ilmenite. As strong as steel but much
lighter, it is used in aircraft, spacecraft and surgical implants. Titanium
dioxide is a bright white pigment for paint.
""")

PARAGRAPHS[23] = (13, """
Vanadium was found by del Rio in Mexico in 1801, but he withdrew his claim.
Sefstrom rediscovered it in 1830 and named it after Vanadis, the Norse
goddess of beauty. It occurs in carnotite, patronite, vanadinite and some
crude oils. Most vanadium goes into tough steels for tools and springs, and
its oxide is a catalyst for sulfuric acid.
""")

PARAGRAPHS[24] = (13, """
Chromium was discovered by Vauquelin in 1797 in the red lead ore crocoite,
and named from the Greek for color, since its compounds are brightly
colored. Its one important ore is chromite. Chromium makes steel stainless
and is plated on metals for a hard, bright finish. Its compounds serve in
pigments and in tanning leather.
""")

PARAGRAPHS[25] = (13, """
Manganese was recognized by Scheele in 1774 and isolated the same year by
Gahn. Pyrolusite and rhodochrosite are its ores, and nodules rich in it
cover parts of the ocean floor. Most manganese is used in steel, where it
removes sulfur and oxygen and adds toughness. Its dioxide is used in dry
cells, and permanganate is a strong oxidizer.
""")

PARAGRAPHS[26] = [
    "Iron was known to the ancients",
    "and is used commercially on a",
    "vast scale.  The core of the",
    "earth is thought to be",
    "composed of iron and iron is",
    "fourth most abundant element",
    "in the earth's crust.  Iron is",
    "commonly found in materials",
    "which are magnetic, such as",
    "magnetite (Fe3O4).  Pig and",
    "wrought iron are compounds of",
    "iron and carbon and traces of",
    "S, Si, Mn and P.",
]

PARAGRAPHS[27] = (13, """
Cobalt was discovered by Georg Brandt in about 1735. Its name comes from the
German kobold, a goblin, for miners blamed its ores for poisoning them. It
occurs in cobaltite and smaltite, usually with nickel and copper. Cobalt is
used in magnetic alloys such as Alnico, in superalloys for jet engines and
to color glass and pottery blue. Cobalt-60 serves in radiotherapy.
""")

PARAGRAPHS[28] = (13, """
Nickel was discovered by Cronstedt in 1751 in the mineral niccolite. Its
chief ores are pentlandite and garnierite, and it is found in most
meteorites. Nickel is used in stainless steel, in alloys such as Monel and
nichrome, for plating, in coins and in nickel-cadmium batteries. Finely
divided nickel is a catalyst for hydrogenating oils.
""")

PARAGRAPHS[29] = (13, """
Copper has been used for over ten thousand years; its name comes from
Cyprus, an early source. It is found free and in ores such as chalcopyrite,
chalcocite, malachite and azurite. Second only to silver as a conductor, it
is used mainly for electric wiring, and for pipes and roofing. It forms
brass with zinc and bronze with tin, and is used in coins.
""")

PARAGRAPHS[30] = (13, """
Zinc was known as part of brass in ancient times and was made in India and
China long before Marggraf isolated it in Europe in 1746. Its chief ore is
sphalerite, or zinc blende. Much zinc is used to galvanize steel against
rust, in brass, in die castings and in dry cells. Zinc oxide is used in
paint, rubber and ointments. Zinc is an essential trace element for life.
""")

PARAGRAPHS[31] = (13, """
Gallium was found by Lecoq de Boisbaudran in 1875 in the spectrum of zinc
blende; it was the eka-aluminum that Mendeleev predicted. It is a by-product
of aluminum and zinc refining. It melts in the hand, at 29.8 degrees C.
Gallium arsenide is used in light-emitting diodes, lasers and fast
semiconductors. Gallium also fills high temperature thermometers.
""")

PARAGRAPHS[32] = (13, """
Germanium was discovered by Clemens Winkler in 1886 in the mineral
argyrodite; it was the eka-silicon that Mendeleev had predicted. It is
recovered from zinc ores and from the flue dust of coal. Germanium was the
semiconductor of the first transistors. It is transparent to infrared light
and is used for infrared lenses, detectors and in the glass of optical
fibers.
""")

PARAGRAPHS[33] = (13, """
Arsenic compounds such as orpiment and realgar were known to the ancients,
and Albertus Magnus is said to have isolated the element in about 1250. It
is found free and in arsenopyrite. Arsenic is used in pesticides, wood
preservatives and lead shot, and gallium arsenide is a semiconductor. Its
compounds are notorious poisons.
""")

PARAGRAPHS[34] = (13, """
Selenium was discovered by Berzelius in 1817 in the sludge of a sulfuric
acid works, and named after the moon, selene in Greek. It is found in
sulfide ores and is recovered from the anode slime of copper refining. Its
electrical conductivity rises in light, so it is used in photocells,
photocopiers and rectifiers. It colors glass red.
""")

PARAGRAPHS[35] = (13, """
Bromine was discovered by Balard in 1826 in the brine of salt marshes near
Montpellier. It is the only nonmetal that is liquid at room temperature, a
dark red, choking liquid. It is recovered from sea water and natural brines.
Bromine is used in flame retardants, fumigants, in leaded gasoline, in dyes
and drugs, and as silver bromide in photography.
""")

PARAGRAPHS[36] = (13, """
Krypton was discovered in 1898 by Ramsay and Travers in the residue of
evaporated liquid air, and named from the Greek for hidden. The air holds
about one part per million of it. Krypton is used in lamps, photographic
flash tubes and airport runway lights. From 1960 to 1983 the meter was
defined by an orange line of krypton-86.
""")

PARAGRAPHS[37] = (13, """
Rubidium was discovered in 1861 by Bunsen and Kirchhoff with the
spectroscope, in the mineral lepidolite, and named for the deep red lines of
its spectrum. It is found in lepidolite, pollucite and carnallite, and is a
by-product of lithium refining. It is used in photocells, vacuum tubes and
atomic clocks. Rubidium-87 is used to date ancient rocks.
""")

PARAGRAPHS[38] = (13, """
Strontium was recognized in 1790 by Crawford in a mineral from Strontian in
Scotland, and Davy isolated the metal in 1808. Its ores are celestite and
strontianite. Strontium salts give the brilliant red of fireworks and signal
flares, and its compounds are used in the glass of color television tubes.
Strontium-90 is a dangerous product of nuclear fallout.
""")

PARAGRAPHS[39] = (13, """
Yttrium was discovered by Gadolin in 1794 in a mineral from Ytterby in
Sweden, and Wohler isolated the metal in 1828. It occurs in monazite and
xenotime and in moon rocks. Yttrium oxide is the host of the red phosphors
in color television tubes, and yttrium garnets are used in lasers and
microwave filters. It is part of the new superconductors.
""")

PARAGRAPHS[40] = (13, """
Zirconium was discovered by Klaproth in 1789 in the gem zircon, and
Berzelius isolated the metal in 1824. Zircon and baddeleyite are its ores.
Because it absorbs few neutrons and resists corrosion, zirconium is used to
clad the fuel of nuclear reactors. Zircon is a gem stone, and zirconia is
used in furnace linings and as a diamond substitute.
""")

PARAGRAPHS[41] = (13, """
Niobium was discovered by Hatchett in 1801 in columbite and called
columbium, a name still used by American metallurgists. Rose showed it to
differ from tantalum in 1844 and named it after Niobe. It occurs in
columbite and pyrochlore. Niobium strengthens steels and superalloys, and
its alloys with tin and titanium make superconducting magnets.
""")

PARAGRAPHS[42] = (13, """
Molybdenum was recognized by Scheele in 1778 in molybdenite, which had been
taken for graphite or lead ore, and Hjelm isolated the metal in 1781.
Molybdenite is its chief ore. Most molybdenum is used in strong, heat
resistant steels. The metal serves in heating elements, and its sulfide is a
lubricant. It is an essential trace element for plants.
""")

PARAGRAPHS[43] = (13, """
Technetium was the first element made artificially, by Perrier and Segre in
1937 in molybdenum bombarded with deuterons. Its name is Greek for
artificial. It has no stable isotopes, but is found in the spectra of some
stars and is formed in nuclear reactors. Technetium-99m is widely used in
medical imaging, and pertechnetate inhibits corrosion.
""")

PARAGRAPHS[44] = (13, """
Ruthenium was discovered by Karl Klaus in 1844 in platinum ore from the Ural
mountains, and named after Ruthenia, the Latin name of Russia. It occurs
with the other platinum metals. Ruthenium is used to harden platinum and
palladium for electrical contacts, in the tips of fountain pens and as a
catalyst. It makes titanium resist corrosion.
""")

PARAGRAPHS[45] = (13, """
Rhodium was discovered by Wollaston in 1803 in crude platinum ore, and named
from the Greek for rose, for the color of its salts. It occurs with
platinum, chiefly in South Africa and Canada. Rhodium is used in catalytic
converters, with platinum in thermocouples and as a catalyst, and as a hard,
bright plating for mirrors and jewelry.
""")

PARAGRAPHS[46] = (13, """
Palladium was discovered by Wollaston in 1803 in platinum ore, and named
after the asteroid Pallas, then newly found. It occurs with platinum and in
nickel ores. Palladium absorbs up to 900 times its own volume of hydrogen,
and is used to purify the gas and as a catalyst. It is used in catalytic
converters, dental alloys, jewelry and contacts.
""")

PARAGRAPHS[47] = (13, """
Silver has been known since ancient times. It is found free and in argentite
and horn silver, but most is won as a by-product of lead, copper and zinc
refining. It conducts heat and electricity better than any other metal.
Silver is used in photographic film, coins, jewelry, tableware, mirrors,
batteries and dental amalgams.
""")

PARAGRAPHS[48] = (13, """
Cadmium was discovered by Stromeyer in 1817 as an impurity in zinc
carbonate. Its one mineral of note is greenockite, and it is recovered as a
by-product of zinc refining. Cadmium is used to plate steel, in
nickel-cadmium batteries, in control rods of nuclear reactors and in low
melting alloys. Its sulfide is a yellow pigment. It is toxic.
""")

PARAGRAPHS[49] = (13, """
Indium was discovered by Reich and Richter in 1863 in zinc blende, from the
indigo blue line of its spectrum. It is recovered from the residues of zinc
refining. The soft metal is used in low melting alloys, in bearings, in
semiconductors and to make mirrors. Indium tin oxide is a transparent
conductor used in liquid crystal displays.
""")

PARAGRAPHS[50] = (13, """
Tin has been known since ancient times; with copper it formed the bronze of
the Bronze Age. Its chief ore is cassiterite, mined in Malaysia, Bolivia and
Indonesia. Tin is used to coat steel for cans, in solder, bronze, pewter and
bearing metals, and float glass is made on molten tin. Below 13 degrees C
white tin slowly turns to gray powder.
""")

PARAGRAPHS[51] = (13, """
Antimony has been known since ancient times; its sulfide, stibnite, was used
as a black eye cosmetic and is still the chief ore. The metal hardens lead
in storage battery plates, type metal, bearings and bullets. Antimony oxide
makes plastics and textiles flame retardant, and antimony is used in
semiconductors and in pigments.
""")

PARAGRAPHS[52] = (13, """
Tellurium was discovered by Muller von Reichenstein in 1782 in a gold ore
from Transylvania, and Klaproth named it in 1798 after the earth, tellus in
Latin. It occurs in the gold tellurides calaverite and sylvanite and is
recovered from copper refining. Tellurium improves the machining of steel
and copper and is used in rubber and semiconductors.
""")

PARAGRAPHS[53] = (13, """
Iodine was discovered by Courtois in 1811 in the ashes of seaweed, and named
from the Greek for violet, the color of its vapor. It is recovered from
Chilean nitrate deposits and from natural brines. Iodine is needed by the
thyroid gland and is added to table salt. Its tincture is an antiseptic, and
iodine-131 is used to treat the thyroid.
""")

PARAGRAPHS[54] = (13, """
Xenon was discovered in 1898 by Ramsay and Travers in the residue of liquid
air, and named from the Greek for stranger. The air holds less than one part
in ten million of it. In 1962 Bartlett made the first compound of a noble
gas with xenon. It is used in electronic flash tubes, in arc lamps for
projectors and in ion engines.
""")

PARAGRAPHS[55] = (13, """
Cesium was the first element found with the spectroscope, by Bunsen and
Kirchhoff in 1860 in mineral water, and named for the sky blue lines of its
spectrum. Its chief ore is pollucite. The metal melts at 28.4 degrees C.
Since 1967 the second has been defined by an atomic clock of cesium-133.
Cesium is also used in photoelectric cells.
""")

PARAGRAPHS[56] = (13, """
Barium was isolated by Davy in 1808 by electrolysis. Its chief ores are
barite, or heavy spar, and witherite. Ground barite is used in drilling muds
for oil wells. Barium sulfate is swallowed as a contrast medium for X-ray
pictures of the stomach, and barium nitrate gives fireworks their green
color. Soluble barium salts are poisonous.
""")

PARAGRAPHS[57] = (13, """
Lanthanum was discovered by Mosander in 1839 in impure cerium nitrate, and
named from the Greek for to lie hidden. It occurs in monazite and
bastnasite. Lanthanum oxide gives optical glass a high refractive index for
camera lenses. The metal is part of misch metal for lighter flints, and its
nickel alloy stores hydrogen. It is a cracking catalyst.
""")

PARAGRAPHS[58] = (13, """
Cerium was discovered in 1803 by Berzelius and Hisinger and by Klaproth, and
named after the asteroid Ceres. It is the most abundant of the rare earths,
found in monazite and bastnasite. Cerium is the main part of misch metal,
used in lighter flints. Its oxide polishes glass, lines self-cleaning ovens
and was used in gas lamp mantles.
""")

PARAGRAPHS[59] = (13, """
Praseodymium was separated in 1885 by von Welsbach from didymium, which had
been taken for an element, and named green twin in Greek. It occurs in
monazite and bastnasite. It is part of misch metal and of the carbon arcs
used for studio lighting. Praseodymium colors glass and enamels yellow, and
is used in goggles for glassblowers.
""")

PARAGRAPHS[60] = (13, """
Neodymium was separated from didymium by von Welsbach in 1885, and named new
twin in Greek. It occurs in monazite and bastnasite. Neodymium with iron and
boron makes the strongest permanent magnets known, used in motors and
loudspeakers. Neodymium glass and crystals are used in lasers, and it colors
glass violet.
""")

PARAGRAPHS[61] = (13, """
Promethium was identified in 1945 by Marinsky, Glendenin and Coryell among
the fission products of uranium at Oak Ridge, and named after Prometheus. It
has no stable isotopes, and only traces occur in uranium ores.
Promethium-147 is used in luminous paint, in thickness gauges and in
long-lived nuclear batteries.
""")

PARAGRAPHS[62] = (13, """
Samarium was discovered by Lecoq de Boisbaudran in 1879 in the mineral
samarskite, named after the Russian mining officer Samarsky. It occurs in
monazite and bastnasite. Samarium with cobalt makes very strong permanent
magnets. It is used in the carbon arcs of studio lighting, in reactor
control rods and in glass that absorbs infrared light.
""")

PARAGRAPHS[63] = (13, """
Europium was identified by Demarcay in 1901 and named after Europe. It
occurs in monazite and bastnasite and is the most reactive of the rare
earths. Europium gives the red phosphor of color television screens and is
used in fluorescent lamps. Because it absorbs neutrons well, it has been
studied for the control rods of nuclear reactors.
""")

PARAGRAPHS[64] = (13, """
Gadolinium was discovered by Marignac in 1880 and isolated as an oxide by
Lecoq de Boisbaudran in 1886, who named it after the chemist Johan Gadolin.
It occurs in gadolinite, monazite and bastnasite. It captures neutrons
better than any other element and is used in reactor control rods.
Gadolinium garnets are used in microwave devices.
""")

PARAGRAPHS[65] = (13, """
Terbium was discovered by Mosander in 1843 in yttria, the earth named after
the village of Ytterby in Sweden. It occurs in monazite, xenotime and
euxenite. Terbium gives the green phosphors of color TV tubes and
fluorescent lamps, and is used in solid state devices and lasers. Its alloy
with dysprosium and iron changes shape in a magnetic field.
""")

PARAGRAPHS[66] = (13, """
Dysprosium was discovered by Lecoq de Boisbaudran in 1886, and named from
the Greek for hard to get at; it was not obtained pure until ion exchange
methods came in the 1950s. It occurs in monazite, bastnasite and xenotime.
Dysprosium absorbs neutrons and is used in reactor control rods, in lasers
and in lamps and strong magnets.
""")

PARAGRAPHS[67] = (13, """
Holmium was found in 1878 by Delafontaine and Soret with the spectroscope,
and separated by Cleve in 1879, who named it after Stockholm. It occurs in
gadolinite and monazite. Holmium has the highest magnetic moment of any
element and makes pole pieces that concentrate strong magnetic fields. It is
used in lasers, and its oxide calibrates spectrometers.
""")

PARAGRAPHS[68] = (13, """
Erbium was discovered by Mosander in 1843 in yttria, from Ytterby in Sweden.
It occurs in xenotime, euxenite and monazite. Erbium oxide gives a pink
color to glass and porcelain glazes and is used in photographic filters.
Erbium absorbs neutrons in nuclear reactors, and glass fibers doped with it
amplify light in optical cables.
""")

PARAGRAPHS[69] = (13, """
Thulium was discovered by Cleve in 1879 in erbia, and named after Thule, the
old name of Scandinavia. The metal is soft enough to be cut with a knife. It
is one of the rarest of the rare earths, found in monazite and xenotime. It
has few uses. Thulium made radioactive in a nuclear reactor is a source of
X-rays for portable medical and dental equipment.
""")

PARAGRAPHS[70] = (13, """
Ytterbium was discovered by Marignac in 1878 in erbia and named after
Ytterby in Sweden; in 1907 Urbain showed it held a second element, lutetium.
It occurs in monazite, gadolinite and xenotime. Ytterbium has few uses: the
soft, silvery metal refines the grain of stainless steel, and is used in
lasers and as a portable source of X-rays.
""")

PARAGRAPHS[71] = (13, """
Lutetium was separated from ytterbium in 1907 by Urbain, and independently
by von Welsbach and by James. Urbain named it after Lutetia, the Latin name
of Paris. It occurs in monazite in small amounts and is very costly.
Lutetium is used in catalysts for cracking and polymerization, and
lutetium-176 is used to date meteorites.
""")

PARAGRAPHS[72] = (13, """
Hafnium was discovered in 1923 by Coster and von Hevesy in Copenhagen, in
zircon, by X-ray spectroscopy, and named after Hafnia, the Latin name of the
city. It is always found with zirconium, which it resembles closely. Hafnium
absorbs neutrons well and is used in the control rods of nuclear submarines,
in filaments and in superalloys.
""")

PARAGRAPHS[73] = (13, """
Tantalum was discovered by Ekeberg in 1802 and named after Tantalus, as it
does not absorb acid. It was long confused with niobium. Tantalite and
columbite are its ores. Tantalum is used in electrolytic capacitors, in
chemical equipment and vacuum furnaces, and in surgical implants because
body fluids do not attack it.
""")

PARAGRAPHS[74] = (13, """
Tungsten was isolated in 1783 by the de Elhuyar brothers in Spain from
wolframite, from which comes its symbol W. Its ores are wolframite and
scheelite. It has the highest melting point of all metals and is used for
lamp filaments and X-ray tube targets. Tungsten carbide is used for cutting
tools, and tungsten hardens high speed tool steels.
""")

PARAGRAPHS[75] = (13, """
Rhenium was discovered in 1925 by Noddack, Tacke and Berg in Germany by
X-ray spectroscopy, and named after the Rhine. It was the last stable
element found. Rhenium is recovered from molybdenite in copper ores. It is
used with platinum in catalysts for high octane gasoline, in thermocouples,
filaments, flash lamps and electrical contacts.
""")

PARAGRAPHS[76] = (13, """
Osmium was discovered by Smithson Tennant in 1803 in the residue left when
platinum ore is dissolved in aqua regia, and named from the Greek for smell,
for its pungent oxide. It is the densest element. It occurs as osmiridium.
Its alloys are used in pen tips, instrument pivots and electric contacts.
Its oxide stains tissue for electron microscopy.
""")

PARAGRAPHS[77] = (13, """
Iridium was discovered with osmium by Tennant in 1803, and named from the
Greek for rainbow, for the colors of its salts. It is the most corrosion
resistant metal and occurs in platinum ores and meteorites. With platinum it
formed the standard meter bar and kilogram. Iridium is used in spark plug
contacts, crucibles and pen tips.
""")

PARAGRAPHS[78] = (13, """
Platinum was used by the Indians of South America before Columbus, and Ulloa
described it in 1748; its name is Spanish for little silver. It occurs free
with the other platinum metals in the Urals, South Africa and Canada. It is
used in jewelry, laboratory ware, electrodes and thermocouples, and as a
catalyst in catalytic converters.
""")

PARAGRAPHS[79] = (13, """
Gold has been prized since ancient times for its beauty and because it does
not tarnish. It is found free in veins and alluvial deposits, and South
Africa is the largest producer. Gold is the most malleable and ductile of
metals. It is used in coinage and as a monetary standard, in jewelry,
dentistry, electronics and gold leaf.
""")

PARAGRAPHS[80] = (13, """
Mercury was known to the ancient Chinese and Hindus and has been found in
Egyptian tombs. It is the only metal that is liquid at room temperature. Its
chief ore is cinnabar, mined at Almaden in Spain. It is used in
thermometers, barometers, lamps, switches, batteries and dental amalgams.
Mercury and its compounds are poisonous.
""")

PARAGRAPHS[81] = (13, """
Thallium was discovered by Crookes in 1861 with the spectroscope, and named
from the Greek for green shoot, for the bright green line of its spectrum.
It occurs in crookesite and lorandite and is recovered from zinc and lead
smelting. It is used in photocells and infrared optics. Thallium is very
toxic and was once used in rat poison.
""")

PARAGRAPHS[82] = (13, """
Lead has been known since ancient times; the Romans used it for water pipes,
and its symbol comes from the Latin plumbum. Its chief ore is galena. Lead
is used in storage batteries, cable sheathing, solder, ammunition and
shields against radiation, and tetraethyl lead in gasoline. Lead and its
compounds are poisonous.
""")

PARAGRAPHS[83] = (13, """
Bismuth was long confused with tin and lead; Geoffroy showed it to be a
distinct element in 1753. It occurs free and in bismuthinite, and is a
by-product of lead and copper refining. Like water it expands as it freezes.
Its low melting alloys are used in fire sprinklers and fuses, and its
compounds in medicines and cosmetics.
""")

PARAGRAPHS[84] = (13, """
Polonium was discovered in 1898 by Marie and Pierre Curie in pitchblende,
and named after Marie Curie's native Poland. It occurs in uranium ores in
very small amounts, and is made by bombarding bismuth with neutrons.
Polonium is used with beryllium as a neutron source, to remove static
charges and as a heat source in satellites.
""")

PARAGRAPHS[85] = (13, """
Astatine was made in 1940 by Corson, MacKenzie and Segre at Berkeley by
bombarding bismuth with alpha particles, and named from the Greek for
unstable. It is the heaviest halogen and, like iodine, collects in the
thyroid. Under an ounce exists in the earth's crust at any time; its longest
lived isotope has a half-life of 8.1 hours. It is studied for nuclear
medicine.
""")

PARAGRAPHS[86] = (13, """
Radon was discovered by Dorn in 1900 as an emanation of radium, and was
isolated by Ramsay and Gray in 1908, who called it niton. It is the heaviest
gas. Radon forms from the decay of radium in rocks and soil and can collect
in basements, where it is a cause of lung cancer. It has been used in cancer
therapy and to study the flow of ground water.
""")

PARAGRAPHS[87] = (13, """
Francium was discovered in 1939 by Marguerite Perey at the Curie Institute
in Paris as a decay product of actinium, and named after France. It is the
heaviest alkali metal, the eka-cesium of Mendeleev. Its longest lived
isotope has a half-life of 22 minutes, and only traces occur in uranium
minerals. Francium has no uses outside of research.
""")

PARAGRAPHS[88] = (13, """
Radium was discovered in 1898 by Marie and Pierre Curie in pitchblende, and
the metal was isolated by Marie Curie and Debierne in 1910. About seven tons
of pitchblende yield a gram. It was used in luminous paint for watch dials,
in the treatment of cancer and as a neutron source. It is over a million
times as radioactive as uranium, and the curie unit is based on it.
""")

PARAGRAPHS[89] = (13, """
Actinium was discovered by Debierne in 1899 in pitchblende residues, and
independently by Giesel in 1902. Its name comes from the Greek for ray. Only
traces occur in uranium ores, and it is made by bombarding radium with
neutrons. Actinium-227 is about 150 times as radioactive as radium; it is
used as a neutron source and in research.
""")

PARAGRAPHS[90] = (13, """
Thorium was discovered by Berzelius in 1828 in thorite from Norway and named
after Thor, the Norse god of thunder. It is about three times as abundant as
uranium and occurs in monazite sands. Its oxide was used in gas lamp mantles
and in fine lenses, and it strengthens magnesium. Thorium can be bred into
the nuclear fuel uranium-233.
""")

PARAGRAPHS[91] = (13, """
Protactinium was identified by Fajans and Gohring in 1913, and its long
lived isotope by Hahn and Meitner and by Soddy and Cranston in 1918. It
occurs in uranium ores, a few parts in ten million, and in 1961 about 125
grams were recovered from 60 tons of uranium residues. Its name means parent
of actinium, into which it decays. It is toxic and used only in research.
""")

PARAGRAPHS[92] = (13, """
Uranium was discovered by Klaproth in 1789 in pitchblende and named after
the planet Uranus; Peligot isolated the metal in 1841. Becquerel found its
radioactivity in 1896, and its fission was found in 1938. It occurs in
uraninite and carnotite. Uranium-235 fuels nuclear reactors and weapons, and
uranium colors glass yellow-green.
""")

PARAGRAPHS[93] = (13, """
Neptunium was the first element heavier than uranium to be made, by McMillan
and Abelson at Berkeley in 1940 by bombarding uranium with neutrons. It was
named after the planet Neptune. Traces occur in uranium ores. Neptunium-237
is a by-product of nuclear reactors and is used in neutron detectors and to
make plutonium-238.
""")

PARAGRAPHS[94] = (13, """
Plutonium was made in 1940 by Seaborg, McMillan, Kennedy and Wahl at
Berkeley by bombarding uranium with deuterons, and named after the planet
Pluto. Plutonium-239 is bred from uranium in reactors; it fuels nuclear
reactors and weapons, among them the bomb dropped on Nagasaki. Plutonium-238
powers space probes and heart pacemakers. Plutonium is highly toxic.
""")

PARAGRAPHS[95] = (13, """
Americium was made in 1944 by Seaborg, James, Morgan and Ghiorso at Chicago
by bombarding plutonium with neutrons, and named after the Americas, as
europium is after Europe. Americium-241 has a half-life of 432 years. It is
used in smoke detectors, as a source of gamma rays for thickness gauges, and
with beryllium as a neutron source.
""")

PARAGRAPHS[96] = (13, """
Curium was made in 1944 by Seaborg, James and Ghiorso by bombarding
plutonium with alpha particles, and named after Marie and Pierre Curie. It
is produced in nuclear reactors in small amounts. Curium-244 and curium-242
are compact heat sources for power in space, and the Surveyor probes used
curium to analyze the soil of the moon.
""")

PARAGRAPHS[97] = (13, """
Berkelium was made in 1949 by Thompson, Ghiorso and Seaborg at Berkeley by
bombarding americium with alpha particles, and named after the city.
Berkelium-249, with a half-life of 320 days, is made in small amounts in
high flux reactors. A weighable amount was first made in 1962. It decays to
californium-249, a target for making heavier elements.
""")

PARAGRAPHS[98] = (13, """
Californium was made in 1950 by Thompson, Street, Ghiorso and Seaborg at
Berkeley by bombarding curium with alpha particles, and named for the state
and university. Californium-252 is a strong neutron source, used to start
reactors, to find oil, gold and silver ores, to treat cancer and to analyze
materials. A microgram emits 2.3 million neutrons a second.
""")

PARAGRAPHS[99] = (13, """
Einsteinium was found in 1952 by Ghiorso and co-workers in the debris of the
first hydrogen bomb test, and named after Albert Einstein; the find was kept
secret until 1955. It is made in microgram amounts in high flux reactors,
and its longest lived isotope has a half-life of 472 days. It was the target
from which mendelevium was first made, and has no other uses.
""")

PARAGRAPHS[100] = (12, """
Fermium was found with einsteinium in 1952 in the debris of the first
hydrogen bomb test, and named after Enrico Fermi. Only tiny amounts have
been made in reactors and accelerators. Its longest lived isotope has a
half-life of 100 days. It is the heaviest element made by neutron capture,
and is used only in research.
""")

PARAGRAPHS[101] = (12, """
Mendelevium was made in 1955 by Ghiorso, Harvey, Choppin, Thompson and
Seaborg at Berkeley by bombarding einsteinium with alpha particles, and
named after Mendeleev, father of the periodic table. It was the first
element made one atom at a time, only 17 atoms in the first experiments. It
is used only in research.
""")

PARAGRAPHS[102] = (11, """
Nobelium was claimed in 1957 at the Nobel Institute in Stockholm and named
after Alfred Nobel. The claim was not confirmed, and the element was made at
Berkeley in 1958, from curium and carbon ions, and at Dubna in the 1960s.
Its longest lived isotope has a half-life of about an hour. It is used only
in research.
""")

PARAGRAPHS[103] = (11, """
Lawrencium was made in 1961 by Ghiorso, Sikkeland, Larsh and Latimer at
Berkeley by bombarding californium with boron ions, and named after Ernest
Lawrence, inventor of the cyclotron. It is the last of the actinides. Only a
few atoms are made at a time, and it has no uses outside of research.
""")

PARAGRAPHS[104] = (11, """
Rutherfordium was reported at Dubna in 1964 and made at Berkeley in 1969;
the two laboratories share the credit. It is named after Ernest Rutherford,
a name IUPAC settled in 1997. Only single atoms have been made; its longest
lived isotope is rutherfordium-267.
""")

PARAGRAPHS[105] = (10, """
Dubnium was claimed at Dubna in 1968 and made at Berkeley in 1970. It is
named after Dubna, home of the Joint Institute for Nuclear Research, a name
IUPAC settled in 1997. Its longest lived isotope, dubnium-268, lasts about a
day.
""")

PARAGRAPHS[106] = (9, """
Seaborgium was made in 1974 by Ghiorso and co-workers at Berkeley with
Livermore, a few months after a report from Dubna. It is named after Glenn
Seaborg, a name IUPAC settled in 1997. Only a few atoms have been
made.
""")

PARAGRAPHS[107] = (8, """
Bohrium was made in 1981 at the heavy ion laboratory GSI in Darmstadt,
after a claim from Dubna in 1976. It is named after Niels Bohr, a name IUPAC
settled in 1997. Only a few atoms have been made.
""")

PARAGRAPHS[108] = (8, """
Hassium was made in 1984 at GSI in Darmstadt, and is named after Hesse, the
German state where the laboratory stands; IUPAC settled the name in 1997.
Only a few atoms have been made.
""")

PARAGRAPHS[109] = (7, """
Meitnerium was made at GSI in Darmstadt on 29 August 1982. It is named after Lise Meitner, a name IUPAC settled in 1997. Only a
few atoms have been made.
""")

PARAGRAPHS[110] = (8, """
Darmstadtium was made at GSI on 9 November 1994, and is named after
Darmstadt, the city of the laboratory; IUPAC approved the name in 2003.
Only a few atoms have been made.
""")

PARAGRAPHS[111] = (8, """
Roentgenium was made at GSI in Darmstadt on 8 December 1994, and is named
after Wilhelm Roentgen, who found X-rays; IUPAC approved the name in 2004.
Only a few atoms have been made.
""")

PARAGRAPHS[112] = (7, """
Copernicium was made at GSI in Darmstadt on 9 February 1996, and is named
after Nicolaus Copernicus; IUPAC approved the name in 2010. Only a few atoms
have been made.
""")

PARAGRAPHS[113] = (9, """
Nihonium was made at RIKEN in Japan, the first atom on 23 July 2004, after a
report from Dubna and Livermore in 2003; IUPAC gave RIKEN the credit in 2015.
It is named after Japan (Nihon), a name approved in 2016.
""")

PARAGRAPHS[114] = (8, """
Flerovium was made at Dubna with Livermore at the end of 1998 and reported
in 1999. It is named after the Flerov Laboratory of Nuclear Reactions at
Dubna; IUPAC approved the name in 2012.
""")

PARAGRAPHS[115] = (8, """
Moscovium was made at Dubna with Livermore in August 2003, and is named
after the Moscow region, where Dubna lies; IUPAC approved the name in 2016.
Only a few atoms have been made.
""")

PARAGRAPHS[116] = (7, """
Livermorium was made at Dubna with Livermore, the first atom on 19 July
2000, and is named after the Lawrence Livermore National Laboratory; IUPAC
approved the name in 2012.
""")

PARAGRAPHS[117] = (9, """
Tennessine was made at Dubna with Oak Ridge, Vanderbilt University,
Livermore and the University of Tennessee, announced in 2010. It is named
after Tennessee, the state of Oak Ridge; IUPAC approved the name in 2016.
""")

PARAGRAPHS[118] = (7, """
Oganesson was made at Dubna with Livermore in 2002, and is named after Yuri
Oganessian of Dubna; IUPAC approved the name in 2016. It is the heaviest element known.
""")
