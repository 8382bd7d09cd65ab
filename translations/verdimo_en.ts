<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>O programie VERDIMO</source>
        <translation>About VERDIMO</translation>
    </message>
    <message>
        <source>Projektowanie systemów nawadniania ogrodów.</source>
        <translation>Garden irrigation system design.</translation>
    </message>
</context>
<context>
    <name>CBmpProp</name>
    <message>
        <source>Właściwości wstawiania bitmapy</source>
        <translation>Bitmap Insertion Properties</translation>
    </message>
    <message>
        <source>Lokalizuj</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Plik bitmapy</source>
        <translation>Bitmap file</translation>
    </message>
    <message>
        <source>........Nie.wybrano.......</source>
        <translation>........None.selected.......</translation>
    </message>
    <message>
        <source>Parametry skali</source>
        <translation>Scale parameters</translation>
    </message>
    <message>
        <source>Skala rysunku:</source>
        <translation>Drawing scale:</translation>
    </message>
    <message>
        <source>Skaluj na podstawie zaznaczonego odcinka i odległości</source>
        <translation>Scale from a selected segment and its length</translation>
    </message>
    <message>
        <source>Skala z georeferencji obrazu (GeoTIFF, plik world)</source>
        <translation>Scale from image georeferencing (GeoTIFF, world file)</translation>
    </message>
    <message>
        <source>Wstaw</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bitmapa juz jest w projekcje!! Zmienic ja ??</source>
        <translation>The project already has a bitmap. Replace it?</translation>
    </message>
    <message>
        <source>Info!!!</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Wszystkie formaty (*.bmp *.png *.jpg *.jpeg *.tif);;Bitmapa (*.bmp);;Bitmapa png(*.png);;Bitmapa jpg(*.jpg);;Bitmapa jpeg(*.jpeg);;Bitmapa tif(*.tif)</source>
        <translation>All formats (*.bmp *.png *.jpg *.jpeg *.tif);;Bitmap (*.bmp);;PNG bitmap (*.png);;JPG bitmap (*.jpg);;JPEG bitmap (*.jpeg);;TIF bitmap (*.tif)</translation>
    </message>
    <message>
        <source>Georeferencja obrazu daje skalę spoza zakresu: ustaw ją ręcznie.</source>
        <translation>The image georeferencing gives a scale out of range: set the scale by hand.</translation>
    </message>
    <message>
        <source>Piksel %1 cm (%2), skala rysunku 1:%3.</source>
        <translation>Pixel %1 cm (%2), drawing scale 1:%3.</translation>
    </message>
    <message>
        <source>Podaj skalę rysunku większą od zera.</source>
        <translation>Enter a drawing scale greater than zero.</translation>
    </message>
</context>
<context>
    <name>CDLGFonSettings</name>
    <message>
        <source>Podgląd</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Ustawienia tekstu</source>
        <translation>Text Settings</translation>
    </message>
    <message>
        <source>Wpisz tekst:</source>
        <translation>Enter text:</translation>
    </message>
    <message>
        <source>Czcionka</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Rozmiar</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Styl</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>kursywa</source>
        <translation>italic</translation>
    </message>
    <message>
        <source>podkreślenie</source>
        <translation>underline</translation>
    </message>
    <message>
        <source>Kolor tekstu ...</source>
        <translation>Text colour ...</translation>
    </message>
    <message>
        <source>zmień</source>
        <translation>change</translation>
    </message>
    <message>
        <source>Kolor tekstu</source>
        <translation>Text colour</translation>
    </message>
</context>
<context>
    <name>CDLGRotText</name>
    <message>
        <source>Obróć opis</source>
        <translation>Rotate label</translation>
    </message>
    <message>
        <source>Kąt opisu</source>
        <translation>Label angle</translation>
    </message>
    <message>
        <source>Kąt [°]</source>
        <translation>Angle [°]</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CDlgAddRepSec</name>
    <message>
        <source>Zraszacze statyczne</source>
        <translation>Spray heads</translation>
    </message>
    <message>
        <source>obudowy</source>
        <translation>bodies</translation>
    </message>
    <message>
        <source>dysze st.„okrąg” nieregulowane</source>
        <translation>fixed-arc spray nozzles</translation>
    </message>
    <message>
        <source>dysze st.„okrąg” regulowane</source>
        <translation>adjustable-arc spray nozzles</translation>
    </message>
    <message>
        <source>dysze st.„prostokąt” nieregulowane</source>
        <translation>fixed strip spray nozzles</translation>
    </message>
    <message>
        <source>dysze rot.„okrąg” nieregulowane</source>
        <translation>fixed-arc rotary nozzles</translation>
    </message>
    <message>
        <source>dysze rot.„okrąg” regulowane</source>
        <translation>adjustable-arc rotary nozzles</translation>
    </message>
    <message>
        <source>dysze rot.„prostokąt” nieregulowane</source>
        <translation>fixed strip rotary nozzles</translation>
    </message>
    <message>
        <source>Zraszacze obrotowe</source>
        <translation>Rotors</translation>
    </message>
    <message>
        <source>Mikrozraszacze</source>
        <translation>Micro-sprinklers</translation>
    </message>
    <message>
        <source>Mikrozraszacze HADAR</source>
        <translation>HADAR micro-sprinklers</translation>
    </message>
    <message>
        <source>podstawa</source>
        <translation>base</translation>
    </message>
    <message>
        <source>wkładki zraszające</source>
        <translation>spray inserts</translation>
    </message>
    <message>
        <source>dysze</source>
        <translation>nozzles</translation>
    </message>
    <message>
        <source>Seria RWS</source>
        <translation>RWS series</translation>
    </message>
    <message>
        <source>Linie kroplujące</source>
        <translation>Drip lines</translation>
    </message>
    <message>
        <source>Sterowniki</source>
        <translation>Controllers</translation>
    </message>
    <message>
        <source>Zawory elektromagnetyczne</source>
        <translation>Solenoid valves</translation>
    </message>
    <message>
        <source>Czujniki</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>opadu deszczu</source>
        <translation>rain</translation>
    </message>
    <message>
        <source>wilgotności gleby</source>
        <translation>soil moisture</translation>
    </message>
    <message>
        <source>Filtry</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Regulatory ciśnienia</source>
        <translation>Pressure regulators</translation>
    </message>
    <message>
        <source>Studzienki</source>
        <translation>Valve boxes</translation>
    </message>
    <message>
        <source>prostokątne</source>
        <translation>rectangular</translation>
    </message>
    <message>
        <source>okrągłe</source>
        <translation>round</translation>
    </message>
    <message>
        <source>Złączki</source>
        <translation>Fittings</translation>
    </message>
    <message>
        <source>Rury</source>
        <translation>Pipes</translation>
    </message>
    <message>
        <source>Przewody elektryczne</source>
        <translation>Electric cables</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>bez sekcji</source>
        <translation>no zone</translation>
    </message>
    <message>
        <source>Sekcja %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Dodaj do raportu elementy z bazy danych</source>
        <translation>Add catalogue items to the report</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>podkategoria</source>
        <translation>subcategory</translation>
    </message>
    <message>
        <source>Filtruj</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>podkategoria:</source>
        <translation>subcategory:</translation>
    </message>
    <message>
        <source>Elementy bazy danych:</source>
        <translation>Database items:</translation>
    </message>
    <message>
        <source>Elementy bazy danych</source>
        <translation>Database items</translation>
    </message>
    <message>
        <source>Elementy dodane do raportu</source>
        <translation>Items added to the report</translation>
    </message>
    <message>
        <source>Sekcja </source>
        <translation>Zone </translation>
    </message>
    <message>
        <source>Nazwa elementu</source>
        <translation>Item name</translation>
    </message>
    <message>
        <source>Ilość [szt./m]</source>
        <translation>Quantity [pcs/m]</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Usuń element</source>
        <translation>Remove item</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Najpierw wybierz element z listy.</source>
        <translation>Select an item from the list first.</translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>CDlgAutoZones</name>
    <message>
        <source>Podziel na sekcje automatycznie</source>
        <translation>Divide into zones automatically</translation>
    </message>
    <message>
        <source>Udział wydajności źródła [%]</source>
        <translation>Share of source capacity [%]</translation>
    </message>
    <message>
        <source>Sekcja bierze najwyżej:</source>
        <translation>Zone uses at most:</translation>
    </message>
    <message>
        <source>Każda sekcja mieści się w tej części wydajności źródła wody, łączy sąsiednie głowice jednego rodzaju (rotory, zraszacze statyczne, mikrozraszacze, nawadnianie kroplowe), a sekcji jest tak mało, jak na to pozwalają te zasady. Obecny podział zostanie zastąpiony.</source>
        <translation>Each zone stays within this share of the water source capacity and joins neighbouring heads of one kind (rotors, spray heads, micro-sprinklers, drip irrigation), with as few zones as these rules allow. The current zoning will be replaced.</translation>
    </message>
    <message>
        <source>Sekcje</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Sekcja</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Głowice</source>
        <translation>Heads</translation>
    </message>
    <message>
        <source>Wydatek [m³/h]</source>
        <translation>Flow [m³/h]</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sekcji: %1; wydajność dla sekcji: %2 m³/h.</source>
        <translation>Zones: %1; capacity per zone: %2 m³/h.</translation>
    </message>
</context>
<context>
    <name>CDlgCalculator</name>
    <message>
        <source>Kalkulator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Wybierz średnicę rury:</source>
        <translation>Select pipe diameter:</translation>
    </message>
    <message>
        <source>Wpisz przepływ:</source>
        <translation>Enter flow:</translation>
    </message>
    <message>
        <source>Wpisz długość:</source>
        <translation>Enter length:</translation>
    </message>
    <message>
        <source>Wpisz liczbę wyjść:</source>
        <translation>Enter no. of outlets:</translation>
    </message>
    <message>
        <source>Spadek ciśnienia</source>
        <translation>Pressure drop</translation>
    </message>
    <message>
        <source>Prędkość wody</source>
        <translation>Water velocity</translation>
    </message>
    <message>
        <source>Oblicz</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Zamknij okno</source>
        <translation>Close window</translation>
    </message>
</context>
<context>
    <name>CDlgClimate</name>
    <message>
        <source>Klimat i gleba</source>
        <translation>Climate and soil</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>skąd pochodzą dane, np. stacja i okres średnich</source>
        <translation>data source, e.g. weather station and averaging period</translation>
    </message>
    <message>
        <source>Źródło danych:</source>
        <translation>Data source:</translation>
    </message>
    <message>
        <source> m n.p.m.</source>
        <translation> m a.s.l.</translation>
    </message>
    <message>
        <source>Wysokość:</source>
        <translation>Altitude:</translation>
    </message>
    <message>
        <source>Pomiar wiatru na wysokości:</source>
        <translation>Wind measured at height:</translation>
    </message>
    <message>
        <source>Szerokość geograficzna:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Średnie miesięczne (puste pole: brak danych; bez temperatur miesiąc się pomija)</source>
        <translation>Monthly averages (empty cell: no data; months without temperatures are skipped)</translation>
    </message>
    <message>
        <source>T max [°C]</source>
        <translation>T max [°C]</translation>
    </message>
    <message>
        <source>T min [°C]</source>
        <translation>T min [°C]</translation>
    </message>
    <message>
        <source>Wilgotność [%]</source>
        <translation>Humidity [%]</translation>
    </message>
    <message>
        <source>Wiatr [m/s]</source>
        <translation>Wind [m/s]</translation>
    </message>
    <message>
        <source>Słońce [h/dobę]</source>
        <translation>Sun [h/day]</translation>
    </message>
    <message>
        <source>Opad [mm]</source>
        <translation>Rain [mm]</translation>
    </message>
    <message>
        <source>ETo liczy się metodą FAO-56 Penmana-Monteitha; gdy znane są tylko temperatury, metodą Hargreavesa.</source>
        <translation>ETo is calculated with the FAO-56 Penman-Monteith method; when only temperatures are known, with the Hargreaves method.</translation>
    </message>
    <message>
        <source>Współczynniki roślin KL (ET roślin = KL × ETo)</source>
        <translation>Landscape coefficients KL (plant ET = KL × ETo)</translation>
    </message>
    <message>
        <source>Rośliny i gleba sekcji</source>
        <translation>Zone plants and soil</translation>
    </message>
    <message>
        <source>Sekcja</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Rośliny</source>
        <translation>Plants</translation>
    </message>
    <message>
        <source>Gleba</source>
        <translation>Soil</translation>
    </message>
    <message>
        <source>Chłonność [mm/h]</source>
        <translation>Intake [mm/h]</translation>
    </message>
    <message>
        <source>Woda dostępna [mm/m]</source>
        <translation>Avail. water [mm/m]</translation>
    </message>
    <message>
        <source>Korzenie [m]</source>
        <translation>Root depth [m]</translation>
    </message>
    <message>
        <source>Zużycie [%]</source>
        <translation>Depletion [%]</translation>
    </message>
    <message>
        <source>Pozostałe sekcje</source>
        <translation>Other zones</translation>
    </message>
    <message>
        <source>Sekcja %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Woda i pora podlewania</source>
        <translation>Water and watering times</translation>
    </message>
    <message>
        <source>Cena wody i ścieków:</source>
        <translation>Water and sewage price:</translation>
    </message>
    <message>
        <source>Retencja powierzchniowa:</source>
        <translation>Surface storage:</translation>
    </message>
    <message>
        <source>Podlewanie nie wcześniej niż:</source>
        <translation>Watering not before:</translation>
    </message>
    <message>
        <source>i kończy się przed:</source>
        <translation>and ends before:</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>wg obszaru pod zraszaczami</source>
        <translation>by area under sprinklers</translation>
    </message>
    <message>
        <source>To nie jest liczba: %1</source>
        <translation>Not a number: %1</translation>
    </message>
    <message>
        <source>Info!!</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>CDlgCoverage</name>
    <message>
        <source>Analiza nawadniania</source>
        <translation>Coverage Analysis</translation>
    </message>
    <message>
        <source>Bok komórki [m]</source>
        <translation>Cell size [m]</translation>
    </message>
    <message>
        <source>Bok komórki [m]:</source>
        <translation>Cell size [m]:</translation>
    </message>
    <message>
        <source>Dawka tygodniowa [mm]</source>
        <translation>Weekly depth [mm]</translation>
    </message>
    <message>
        <source>Dawka tygodniowa [mm]:</source>
        <translation>Weekly depth [mm]:</translation>
    </message>
    <message>
        <source>Liczba nawadniań w tygodniu</source>
        <translation>Waterings per week</translation>
    </message>
    <message>
        <source>Liczba nawadniań w tygodniu:</source>
        <translation>Waterings per week:</translation>
    </message>
    <message>
        <source>Ciśnienie głowic z sieci rur</source>
        <translation>Head pressure from pipe network</translation>
    </message>
    <message>
        <source>Głowice połączone rurami ze źródłem pracują przy ciśnieniu, jakie daje im sieć rur; bez tego – przy ciśnieniu źródła</source>
        <translation>Heads connected to the source by pipes work at the pressure the pipe network gives them; otherwise at the source pressure</translation>
    </message>
    <message>
        <source>Przelicz</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Sekcje</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Sekcja</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Głowice</source>
        <translation>Heads</translation>
    </message>
    <message>
        <source>Wydatek [m³/h]</source>
        <translation>Flow [m³/h]</translation>
    </message>
    <message>
        <source>Na teren [m³/h]</source>
        <translation>On site [m³/h]</translation>
    </message>
    <message>
        <source>Poza teren [m³/h]</source>
        <translation>Off site [m³/h]</translation>
    </message>
    <message>
        <source>Nawadniane [m²]</source>
        <translation>Irrigated [m²]</translation>
    </message>
    <message>
        <source>Opad śr. [mm/h]</source>
        <translation>Avg. PR [mm/h]</translation>
    </message>
    <message>
        <source>Min [mm/h]</source>
        <translation>Min [mm/h]</translation>
    </message>
    <message>
        <source>Maks [mm/h]</source>
        <translation>Max [mm/h]</translation>
    </message>
    <message>
        <source>CU [%]</source>
        <translation>CU [%]</translation>
    </message>
    <message>
        <source>DU lq [%]</source>
        <translation>DU lq [%]</translation>
    </message>
    <message>
        <source>Czas [min]</source>
        <translation>Time [min]</translation>
    </message>
    <message>
        <source>Powierzchnie</source>
        <translation>Areas</translation>
    </message>
    <message>
        <source>Pokaż na planie</source>
        <translation>Show on plan</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Bok komórki musi wynosić od 0,05 do 5 m.</source>
        <translation>The cell size must be between 0,05 and 5 m.</translation>
    </message>
    <message>
        <source>Podaj dawkę tygodniową w milimetrach, większą od zera.</source>
        <translation>Enter a weekly depth in millimetres, greater than zero.</translation>
    </message>
    <message>
        <source>Sekcja %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Cały system</source>
        <translation>Whole system</translation>
    </message>
    <message>
        <source>Powierzchnia do nawadniania (trawnik, kwiaty, drzewa i krzewy, żywopłot, „Inne”): %1 m², w tym bez nawadniania: %2 m² (%3 %). Czas nawadniania na jedno z %4 nawadniań w tygodniu, dla dawki %5 mm, z poprawką na DU lq.</source>
        <translation>Area to irrigate (lawn, flower beds, trees and shrubs, hedge, “Other”): %1 m², of which not irrigated: %2 m² (%3 %). Run time per watering, for %4 waterings a week and a depth of %5 mm, corrected for DU lq.</translation>
    </message>
    <message>
        <source>CU strefy [%]</source>
        <translation>Zone CU [%]</translation>
    </message>
    <message>
        <source>DU lq strefy [%]</source>
        <translation>Zone DU lq [%]</translation>
    </message>
    <message>
        <source>Opad, CU i DU lq sekcji to jej własny skrawek; czas wynika ze strefy: obszaru, który sekcja nawadnia razem z sekcjami, których woda spotyka się z jej wodą na tym samym rodzaju powierzchni, gdy pracują wszystkie.</source>
        <translation>A section&apos;s precipitation, CU and DU lq are of its own patch; the run time comes from its zone: the area it waters together with the sections whose water meets its own on the same kind of surface, all of them running.</translation>
    </message>
</context>
<context>
    <name>CDlgDesign</name>
    <message>
        <source>Trawnik</source>
        <translation>Lawn</translation>
    </message>
    <message>
        <source>Kwiaty</source>
        <translation>Flower beds</translation>
    </message>
    <message>
        <source>Drzewa i krzewy</source>
        <translation>Trees and shrubs</translation>
    </message>
    <message>
        <source>Żywopłot</source>
        <translation>Hedge</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Zaprojektuj automatycznie</source>
        <translation>Design Automatically</translation>
    </message>
    <message>
        <source>Obszary do nawadniania:</source>
        <translation>Areas to irrigate:</translation>
    </message>
    <message>
        <source>Obszary</source>
        <translation>Areas</translation>
    </message>
    <message>
        <source>%1. %2, %3 m²</source>
        <translation>%1. %2, %3 m²</translation>
    </message>
    <message>
        <source>Udział wydajności źródła</source>
        <translation>Share of source capacity</translation>
    </message>
    <message>
        <source> % wydajności źródła</source>
        <translation> % of source capacity</translation>
    </message>
    <message>
        <source>Sekcje do:</source>
        <translation>Zones up to:</translation>
    </message>
    <message>
        <source>Zawór sekcji</source>
        <translation>Zone valve</translation>
    </message>
    <message>
        <source>Pierwszy, który przeniesie wydatek sekcji</source>
        <translation>First one to carry the zone flow</translation>
    </message>
    <message>
        <source>Zawór sekcji:</source>
        <translation>Zone valve:</translation>
    </message>
    <message>
        <source>Rury do wyboru:</source>
        <translation>Allowed pipes:</translation>
    </message>
    <message>
        <source>Zaznacz co najmniej jedną rurę do wyboru.</source>
        <translation>Tick at least one allowed pipe.</translation>
    </message>
    <message>
        <source>Zraszaczy: %1, sekcji: %2, zaworów: %3, rura główna %4 m. Kosztorys: %5 zł netto.</source>
        <translation>Sprinklers: %1, zones: %2, valves: %3, main line %4 m. Cost estimate: %5 PLN net.</translation>
    </message>
    <message>
        <source>
%1: CU %2 %, DU lq %3 %, poza obszar %4 % wody%5</source>
        <translation>
%1: CU %2 %, DU lq %3 %, %4 % of water outside the area%5</translation>
    </message>
    <message>
        <source> – poniżej celu (CU 85 %, DU lq 75 %)</source>
        <translation> – below target (CU 85 %, DU lq 75 %)</translation>
    </message>
    <message>
        <source>, zraszacze dobrane na %1 atm</source>
        <translation>, heads chosen for %1 atm</translation>
    </message>
    <message>
        <source>Zastąpić go nowym projektem? „Nie” przerywa.</source>
        <translation>Replace it with the new design? “No” stops.</translation>
    </message>
    <message>
        <source>Przerwano: wcześniejszy projekt został na planie.</source>
        <translation>Stopped: the earlier design stays on the plan.</translation>
    </message>
    <message>
        <source>Zastępuje wcześniejszy projekt (zraszacze: %1, rury: %2, zawory: %3).
</source>
        <translation>Replaces the earlier design (heads: %1, pipes: %2, valves: %3).
</translation>
    </message>
    <message>
        <source>Postęp projektowania</source>
        <translation>Design progress</translation>
    </message>
    <message>
        <source>Zatrzymaj</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Projektowanie…</source>
        <translation>Designing…</translation>
    </message>
    <message>
        <source>Wąskie części obszarów</source>
        <translation>Narrow parts of the areas</translation>
    </message>
    <message>
        <source>Dysze statyczne: %1</source>
        <translation>Static nozzles: %1</translation>
    </message>
    <message>
        <source>Ten sam korpus co reszta</source>
        <translation>The same body as the rest</translation>
    </message>
    <message>
        <source>Wąskie części:</source>
        <translation>Narrow parts:</translation>
    </message>
</context>
<context>
    <name>CDlgDripType</name>
    <message>
        <source>Zmień typ linii kroplującej</source>
        <translation>Change drip line type</translation>
    </message>
    <message>
        <source>Typ linii kroplującej</source>
        <translation>Drip line type</translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>CDlgDxfImport</name>
    <message>
        <source>Importuj plan DXF</source>
        <translation>Import DXF plan</translation>
    </message>
    <message>
        <source>Rysunek: %1</source>
        <translation>Drawing: %1</translation>
    </message>
    <message>
        <source>Warstwy rysunku: zaznacz, które importować, i wybierz, czym są na planie</source>
        <translation>Drawing layers: tick the ones to import and choose what they are on the plan</translation>
    </message>
    <message>
        <source>Warstwy rysunku</source>
        <translation>Drawing layers</translation>
    </message>
    <message>
        <source>Warstwa</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Obiekty</source>
        <translation>Entities</translation>
    </message>
    <message>
        <source>Rodzaje</source>
        <translation>Types</translation>
    </message>
    <message>
        <source>Na planie</source>
        <translation>On plan</translation>
    </message>
    <message>
        <source>Na planie: %1</source>
        <translation>On plan: %1</translation>
    </message>
    <message>
        <source>Jednostki rysunku</source>
        <translation>Drawing units</translation>
    </message>
    <message>
        <source>z rysunku ($INSUNITS = %1: %2 m)</source>
        <translation>from drawing ($INSUNITS = %1: %2 m)</translation>
    </message>
    <message>
        <source>z rysunku (brak: metry)</source>
        <translation>from drawing (none: metres)</translation>
    </message>
    <message>
        <source>Jednostki rysunku:</source>
        <translation>Drawing units:</translation>
    </message>
    <message>
        <source>Obrót rysunku</source>
        <translation>Drawing rotation</translation>
    </message>
    <message>
        <source>Obrót rysunku w lewo (przeciwnie do ruchu wskazówek zegara)</source>
        <translation>Rotate the drawing to the left (anticlockwise)</translation>
    </message>
    <message>
        <source>Obrót:</source>
        <translation>Rotation:</translation>
    </message>
    <message>
        <source>Skala rysunku nowego projektu</source>
        <translation>Drawing scale of the new project</translation>
    </message>
    <message>
        <source>Skala rysunku:</source>
        <translation>Drawing scale:</translation>
    </message>
    <message>
        <source>Importuj teksty</source>
        <translation>Import texts</translation>
    </message>
    <message>
        <source>Importuj</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Rozmiar rysunku: %1 × %2 m.</source>
        <translation>Drawing size: %1 × %2 m.</translation>
    </message>
    <message>
        <source> Nie do przeniesienia na plan (pominięte): %1.</source>
        <translation> Cannot be placed on the plan (skipped): %1.</translation>
    </message>
</context>
<context>
    <name>CDlgEditSets</name>
    <message>
        <source>Edycja predefiniowanych zestawów połączeniowych</source>
        <translation>Edit predefined connection sets</translation>
    </message>
    <message>
        <source>Filtr</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Rury</source>
        <translation>Pipes</translation>
    </message>
    <message>
        <source>Złączki</source>
        <translation>Fittings</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Elementy bazy danych:</source>
        <translation>Database items:</translation>
    </message>
    <message>
        <source>Elementy bazy danych</source>
        <translation>Database items</translation>
    </message>
    <message>
        <source>Dodaj element do zestawu</source>
        <translation>Add item to set</translation>
    </message>
    <message>
        <source>Aktualnie edytowany zestaw</source>
        <translation>Set being edited</translation>
    </message>
    <message>
        <source>Elementy zestawu</source>
        <translation>Set items</translation>
    </message>
    <message>
        <source>Dodaj zestaw</source>
        <translation>Add set</translation>
    </message>
    <message>
        <source>Usuń zestaw</source>
        <translation>Delete set</translation>
    </message>
    <message>
        <source>Usuń element</source>
        <translation>Remove item</translation>
    </message>
    <message>
        <source>Nazwy zestawów wyróżnione symbolem &quot; * &quot; oznaczają zestawy utworzone w programie. Nazwy zestawów bez wyróżnika oznaczają zestawy użyte w projekcie.</source>
        <translation>Set names marked with &quot; * &quot; are sets created in the program. Set names without the mark are sets used in the project.</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>%1 - ELEMENT NIEDOSTĘPNY</source>
        <translation>%1 - ITEM UNAVAILABLE</translation>
    </message>
    <message>
        <source>To jest element zestawu używanego w projekcie. Czy na pewno chcesz go usunąć ?</source>
        <translation>This item belongs to a set used in the project. Are you sure you want to remove it?</translation>
    </message>
    <message>
        <source>Pytanie</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>To jest zestaw używany w projekcie. Czy na pewno chcesz go usunąć?</source>
        <translation>This set is used in the project. Are you sure you want to delete it?</translation>
    </message>
</context>
<context>
    <name>CDlgFillSel</name>
    <message>
        <source>Przypisz/Zmień wypełnienie</source>
        <translation>Assign/Change Fill</translation>
    </message>
    <message>
        <source>Rodzaj wypełnienia</source>
        <translation>Fill type</translation>
    </message>
    <message>
        <source>Kolor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>zmień</source>
        <translation>change</translation>
    </message>
</context>
<context>
    <name>CDlgGetMargins</name>
    <message>
        <source>Ustawienia marginesów</source>
        <translation>Margin settings</translation>
    </message>
    <message>
        <source>górny[cm]:</source>
        <translation>top [cm]:</translation>
    </message>
    <message>
        <source>dolny[cm]:</source>
        <translation>bottom [cm]:</translation>
    </message>
    <message>
        <source>prawy[cm]:</source>
        <translation>right [cm]:</translation>
    </message>
    <message>
        <source>lewy[cm]:</source>
        <translation>left [cm]:</translation>
    </message>
    <message>
        <source>Zachowaj jako domyślne</source>
        <translation>Save as default</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień (wnd.ini).</source>
        <translation>Cannot save the settings (wnd.ini).</translation>
    </message>
    <message>
        <source>Info!!</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>CDlgGrid</name>
    <message>
        <source>Ustawienia siatki</source>
        <translation>Grid Settings</translation>
    </message>
    <message>
        <source>Wyświetlaj siatkę co:</source>
        <translation>Show grid every:</translation>
    </message>
    <message>
        <source>Kolor siatki:</source>
        <translation>Grid colour:</translation>
    </message>
    <message>
        <source>zmień</source>
        <translation>change</translation>
    </message>
    <message>
        <source>Kolor siatki</source>
        <translation>Grid colour</translation>
    </message>
    <message>
        <source>Podaj krok siatki większy od zera.</source>
        <translation>Enter a grid spacing greater than zero.</translation>
    </message>
</context>
<context>
    <name>CDlgItemProp</name>
    <message>
        <source>Właściwości</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Sekcja</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Bez sekcji</source>
        <translation>No zone</translation>
    </message>
    <message>
        <source>Sekcja %1 </source>
        <translation>Zone %1 </translation>
    </message>
    <message>
        <source>Ilość</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>[szt./m]</source>
        <translation>[pcs/m]</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Proszę wpisać wartość większą od 0.</source>
        <translation>Please enter a value greater than 0.</translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>CDlgLayout</name>
    <message>
        <source>Dysze zraszające regulowane</source>
        <translation>Adjustable spray nozzles</translation>
    </message>
    <message>
        <source>Dysze zraszające stałe</source>
        <translation>Fixed spray nozzles</translation>
    </message>
    <message>
        <source>Dysze rotacyjne</source>
        <translation>Rotary nozzles</translation>
    </message>
    <message>
        <source>Dysze pasowe</source>
        <translation>Strip nozzles</translation>
    </message>
    <message>
        <source>Seria dyszy: %1</source>
        <translation>Nozzle series: %1</translation>
    </message>
    <message>
        <source>Korpus zraszacza</source>
        <translation>Sprinkler body</translation>
    </message>
    <message>
        <source>Dysze</source>
        <translation>Nozzles</translation>
    </message>
    <message>
        <source>Układ</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Najlepszy z obu</source>
        <translation>Best of both</translation>
    </message>
    <message>
        <source>Kwadratowy</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Trójkątny</source>
        <translation>Triangular</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Rozmieść zraszacze</source>
        <translation>Lay out sprinklers</translation>
    </message>
    <message>
        <source>Rozstaw [% zasięgu]</source>
        <translation>Spacing [% of radius]</translation>
    </message>
    <message>
        <source> % zasięgu</source>
        <translation> % of radius</translation>
    </message>
    <message>
        <source>Rozstaw:</source>
        <translation>Spacing:</translation>
    </message>
    <message>
        <source>Ciśnienie pracy [atm]</source>
        <translation>Operating pressure [atm]</translation>
    </message>
    <message>
        <source>Ciśnienie pracy [atm]:</source>
        <translation>Operating pressure [atm]:</translation>
    </message>
    <message>
        <source>Ciśnienie, które daje tu sieć rur.</source>
        <translation>Pressure the pipe network supplies here.</translation>
    </message>
    <message>
        <source>Woda może padać na budynki, nawierzchnie i wodę</source>
        <translation>Allow throw onto buildings, paving and water</translation>
    </message>
    <message>
        <source>Podaj ciśnienie pracy w atmosferach, większe od zera.</source>
        <translation>Enter the operating pressure in atmospheres, greater than zero.</translation>
    </message>
    <message>
        <source>pasami</source>
        <translation>strip</translation>
    </message>
    <message>
        <source>trójkątny</source>
        <translation>triangular</translation>
    </message>
    <message>
        <source>kwadratowy</source>
        <translation>square</translation>
    </message>
    <message>
        <source>Zraszaczy: %1, wydatek %2 m³/h, układ %3, rozstaw %4 m. CU %5 %, DU lq %6 %, opad średni %7 mm/h, poza obszar %8 % wody, bez wody %9 % obszaru.</source>
        <translation>Sprinklers: %1, flow %2 m³/h, %3 layout, spacing %4 m. CU %5 %, DU lq %6 %, mean precipitation rate %7 mm/h, %8 % of water outside the area, %9 % of the area dry.</translation>
    </message>
    <message>
        <source>CU %1 % (cel 85 %)</source>
        <translation>CU %1 % (target 85 %)</translation>
    </message>
    <message>
        <source>DU lq %1 % (cel 75 %)</source>
        <translation>DU lq %1 % (target 75 %)</translation>
    </message>
    <message>
        <source>%1 % wody poza obszarem (cel do 5 %)</source>
        <translation>%1 % of water outside the area (target up to 5 %)</translation>
    </message>
    <message>
        <source>
Ta rodzina zraszaczy nie osiąga tu celu: %1.</source>
        <translation>
This sprinkler family does not reach the target here: %1.</translation>
    </message>
    <message>
        <source> Dysze pasowe zraszają brzegi pasa słabiej niż środek.</source>
        <translation> Strip nozzles water the edges of the strip less than its centre.</translation>
    </message>
    <message>
        <source> Obszar ma %1 m szerokości: spróbuj rodziny o innym zasięgu.</source>
        <translation> The area is %1 m wide: try a family with a different radius.</translation>
    </message>
</context>
<context>
    <name>CDlgNetwork</name>
    <message>
        <source>Analiza hydrauliczna sieci</source>
        <translation>Network hydraulic analysis</translation>
    </message>
    <message>
        <source>Średnica rur bez typu [mm]</source>
        <translation>Untyped pipe diameter [mm]</translation>
    </message>
    <message>
        <source>Średnica rur bez typu [mm]:</source>
        <translation>Untyped pipe diameter [mm]:</translation>
    </message>
    <message>
        <source>Przelicz</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Sekcje</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Wyniki sekcji</source>
        <translation>Zone results</translation>
    </message>
    <message>
        <source>Głowice</source>
        <translation>Heads</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>X [m]</source>
        <translation>X [m]</translation>
    </message>
    <message>
        <source>Y [m]</source>
        <translation>Y [m]</translation>
    </message>
    <message>
        <source>Ciśnienie [atm]</source>
        <translation>Pressure [atm]</translation>
    </message>
    <message>
        <source>Wydatek [m³/h]</source>
        <translation>Flow [m³/h]</translation>
    </message>
    <message>
        <source>Rury</source>
        <translation>Pipes</translation>
    </message>
    <message>
        <source>Rura</source>
        <translation>Pipe</translation>
    </message>
    <message>
        <source>Odcinek</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Długość [m]</source>
        <translation>Length [m]</translation>
    </message>
    <message>
        <source>Średnica wewn. [mm]</source>
        <translation>Inner dia. [mm]</translation>
    </message>
    <message>
        <source>Przepływ [m³/h]</source>
        <translation>Flow [m³/h]</translation>
    </message>
    <message>
        <source>Prędkość [m/s]</source>
        <translation>Velocity [m/s]</translation>
    </message>
    <message>
        <source>Strata [atm]</source>
        <translation>Loss [atm]</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Dobierz średnice rur</source>
        <translation>Size the pipes</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Średnica rur bez typu musi wynosić od 2 do 1000 mm.</source>
        <translation>The diameter of untyped pipes must be between 2 and 1000 mm.</translation>
    </message>
    <message>
        <source>Sekcja %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Sekcja %1: brak wyników — zob. uwagi.</source>
        <translation>Zone %1: no results — see the notes.</translation>
    </message>
    <message>
        <source>Źródło: %1 atm; potrzebne dla najniżej zasilanej głowicy: %2 atm. Głowice: %3 – %4 atm, różnica %5 % najwyższego (dopuszczalne 20 %). Przepływ sekcji: %6 m³/h; największa prędkość w rurach: %7 m/s (dopuszczalne 1,5 m/s).</source>
        <translation>Source: %1 atm; needed at the worst-supplied head: %2 atm. Heads: %3 – %4 atm, a difference of %5 % of the highest (allowed 20 %). Zone flow: %6 m³/h; highest water velocity in the pipes: %7 m/s (allowed 1,5 m/s).</translation>
    </message>
    <message>
        <source>%1 (bez typu)</source>
        <translation>%1 (untyped)</translation>
    </message>
</context>
<context>
    <name>CDlgNozzle</name>
    <message>
        <source>Wybierz dyszę</source>
        <translation>Select nozzle</translation>
    </message>
    <message>
        <source>Nazwa zraszacza</source>
        <translation>Sprinkler name</translation>
    </message>
    <message>
        <source>nr dyszy</source>
        <translation>nozzle no.</translation>
    </message>
    <message>
        <source>Wybierz średnicę dyszy</source>
        <translation>Select nozzle size</translation>
    </message>
    <message>
        <source>Nazwa wkładki</source>
        <translation>Insert name</translation>
    </message>
    <message>
        <source>Dysza [mm]</source>
        <translation>Nozzle [mm]</translation>
    </message>
    <message>
        <source>Parametry dyszy</source>
        <translation>Nozzle parameters</translation>
    </message>
</context>
<context>
    <name>CDlgNozzleParams</name>
    <message>
        <source>Parametry dyszy</source>
        <translation>Nozzle parameters</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kąt</source>
        <translation>Arc</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CDlgObjList</name>
    <message>
        <source>Wybierz obiekt</source>
        <translation>Select object</translation>
    </message>
    <message>
        <source>Obiekty planu</source>
        <translation>Plan objects</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>CDlgPipeParams</name>
    <message>
        <source>Parametry rury głównej</source>
        <translation>Main line parameters</translation>
    </message>
    <message>
        <source>Parametry rur bocznych</source>
        <translation>Lateral parameters</translation>
    </message>
    <message>
        <source>Wskaż rurę</source>
        <translation>Pick pipe</translation>
    </message>
    <message>
        <source>Wskaż zasilane zraszacze/linie kr.</source>
        <translation>Pick supplied sprinklers/drip lines</translation>
    </message>
    <message>
        <source>Wskaż podłączone zraszacze/linie kr.</source>
        <translation>Pick connected sprinklers/drip lines</translation>
    </message>
    <message>
        <source>Wpisz liczbę wyjść:</source>
        <translation>Enter no. of outlets:</translation>
    </message>
    <message>
        <source>Wybierz średnicę rury:</source>
        <translation>Select pipe diameter:</translation>
    </message>
    <message>
        <source>Oblicz</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Liczba wyjść:</source>
        <translation>No. of outlets:</translation>
    </message>
    <message>
        <source>Przepływ:</source>
        <translation>Flow:</translation>
    </message>
    <message>
        <source>Długość:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>Spadek ciśnienia</source>
        <translation>Pressure drop</translation>
    </message>
    <message>
        <source>Prędkość wody</source>
        <translation>Water velocity</translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Wpisz liczbę wyjść od 0 do 100.</source>
        <translation>Enter a number of outlets from 0 to 100.</translation>
    </message>
</context>
<context>
    <name>CDlgPipeSizing</name>
    <message>
        <source>Dobierz średnice rur</source>
        <translation>Size the pipes</translation>
    </message>
    <message>
        <source>Zakres</source>
        <translation>Scope</translation>
    </message>
    <message>
        <source>Wszystkie sekcje</source>
        <translation>All zones</translation>
    </message>
    <message>
        <source>Sekcja %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Zakres:</source>
        <translation>Scope:</translation>
    </message>
    <message>
        <source>Dla każdego odcinka najtańsza rura z bazy danych utrzymująca prędkość wody do 1,5 m/s, potem większe tam, gdzie strata ciśnienia największa, aż głowice sekcji różnią się najwyżej o 20 %. Rura o odcinkach różnych średnic zostaje podzielona.</source>
        <translation>For each segment, the cheapest pipe in the database that keeps the water velocity at or below 1,5 m/s; then larger pipes where the pressure loss is greatest, until the heads of a zone differ by at most 20 %. A pipe whose segments get different diameters is split.</translation>
    </message>
    <message>
        <source>Koszt rur</source>
        <translation>Pipe cost</translation>
    </message>
    <message>
        <source>Czego nie da się spełnić</source>
        <translation>What cannot be met</translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Koszt rur: przed %1 zł, po doborze %2 zł (ceny netto). Zmienianych odcinków: %3.</source>
        <translation>Pipe cost: before %1 PLN, after sizing %2 PLN (net prices). Segments changed: %3.</translation>
    </message>
    <message>
        <source>Wszystkie warunki spełnione.</source>
        <translation>All conditions met.</translation>
    </message>
</context>
<context>
    <name>CDlgPlanePos</name>
    <message>
        <source>Pozycja planu</source>
        <translation>Plan position</translation>
    </message>
    <message>
        <source>Przesunięcie względem OX:</source>
        <translation>Offset along OX:</translation>
    </message>
    <message>
        <source>Przesunięcie względem OY:</source>
        <translation>Offset along OY:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CDlgPriceValue</name>
    <message>
        <source>Ustawienia podatku VAT</source>
        <translation>VAT settings</translation>
    </message>
    <message>
        <source>Ustawienia mnożnika</source>
        <translation>Multiplier settings</translation>
    </message>
    <message>
        <source>Wartość podatku VAT[%]:</source>
        <translation>VAT rate [%]:</translation>
    </message>
    <message>
        <source>Mnożnik:</source>
        <translation>Multiplier:</translation>
    </message>
    <message>
        <source>Zachowaj</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Podaj stawkę VAT od 0 do 100 %.</source>
        <translation>Enter a VAT rate from 0 to 100 %.</translation>
    </message>
    <message>
        <source>Podaj mnożnik większy od zera.</source>
        <translation>Enter a multiplier greater than zero.</translation>
    </message>
</context>
<context>
    <name>CDlgPrintSetup</name>
    <message>
        <source>Dodatkowe ustawienia wydruku</source>
        <translation>Additional print settings</translation>
    </message>
    <message>
        <source>Drukuj w określonej skali</source>
        <translation>Print at a fixed scale</translation>
    </message>
    <message>
        <source>Skala wydruku</source>
        <translation>Print scale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Podaj skalę od 0 do 99999.</source>
        <translation>Enter a scale from 0 to 99999.</translation>
    </message>
</context>
<context>
    <name>CDlgProjProp</name>
    <message>
        <source>Inwestor:</source>
        <translation>Client:</translation>
    </message>
    <message>
        <source>Obiekt:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Projekt nr:</source>
        <translation>Project no.:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Tel/fax:</source>
        <translation>Tel/fax:</translation>
    </message>
    <message>
        <source>e-mail:</source>
        <translation>e-mail:</translation>
    </message>
    <message>
        <source>www:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>Plik z logiem firmy:</source>
        <translation>Company logo file:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Właściwości projektu</source>
        <translation>Project properties</translation>
    </message>
    <message>
        <source>Dane adresowe firmy</source>
        <translation>Company details</translation>
    </message>
    <message>
        <source>Przeglądaj</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Zapisz jako domyślne</source>
        <translation>Save as default</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień (wnd.ini).</source>
        <translation>Cannot save the settings (wnd.ini).</translation>
    </message>
    <message>
        <source>Info!!</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Plik z logiem firmy</source>
        <translation>Company logo file</translation>
    </message>
    <message>
        <source>Bitmapa (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
</context>
<context>
    <name>CDlgProjScale</name>
    <message>
        <source>Podaj skalę rysunku</source>
        <translation>Enter drawing scale</translation>
    </message>
    <message>
        <source>Skala rysunku:   1:</source>
        <translation>Drawing scale:   1:</translation>
    </message>
</context>
<context>
    <name>CDlgReduction</name>
    <message>
        <source>Redukcja promienia zraszania</source>
        <translation>Sprinkler radius reduction</translation>
    </message>
    <message>
        <source>Redukcja promienia</source>
        <translation>Radius reduction</translation>
    </message>
    <message>
        <source>Poziom redukcji:</source>
        <translation>Reduction level:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wyjdź</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CDlgRoute</name>
    <message>
        <source>Rury do wyboru</source>
        <translation>Available pipes</translation>
    </message>
    <message>
        <source>Poprowadź rury</source>
        <translation>Route pipes</translation>
    </message>
    <message>
        <source>Głowice, do których nie prowadzi jeszcze żadna rura, dostają zawór sekcji w studzience przy głowicach od strony źródła wody, rury boczne po najkrótszym drzewie omijającym budynki i wodę oraz rurę główną od źródła; potem program dobiera średnice rur.</source>
        <translation>Heads not yet reached by any pipe get a zone valve in a valve box next to the heads on the water source side, laterals along the shortest tree that avoids buildings and water, and a main line from the source; the program then sizes the pipes.</translation>
    </message>
    <message>
        <source>Sekcja</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Wszystkie sekcje</source>
        <translation>All zones</translation>
    </message>
    <message>
        <source>Sekcja %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Sekcja %1 – %2</source>
        <translation>Zone %1 – %2</translation>
    </message>
    <message>
        <source>Sekcja:</source>
        <translation>Zone:</translation>
    </message>
    <message>
        <source>Zawór sekcji</source>
        <translation>Zone valve</translation>
    </message>
    <message>
        <source>Pierwszy, który przeniesie wydatek sekcji</source>
        <translation>First one to carry the zone flow</translation>
    </message>
    <message>
        <source>Studzienka zaworów</source>
        <translation>Valve box</translation>
    </message>
    <message>
        <source>Pierwsza z bazy danych</source>
        <translation>First in the database</translation>
    </message>
    <message>
        <source>Zawór sekcji:</source>
        <translation>Zone valve:</translation>
    </message>
    <message>
        <source>Studzienka zaworów:</source>
        <translation>Valve box:</translation>
    </message>
    <message>
        <source>Rury do wyboru:</source>
        <translation>Allowed pipes:</translation>
    </message>
    <message>
        <source>Poprowadź</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CDlgScale</name>
    <message>
        <source>Skalowanie</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>Wybierz 2 punkty na rysunku.</source>
        <translation>Pick 2 points on the drawing.</translation>
    </message>
    <message>
        <source>Zaznacz odcinek bazowy na rysunku.</source>
        <translation>Mark the reference line on the drawing.</translation>
    </message>
    <message>
        <source>Odległość pomiędzy punktami</source>
        <translation>Distance between the points</translation>
    </message>
    <message>
        <source>w pikselach</source>
        <translation>in pixels</translation>
    </message>
    <message>
        <source>Długość odcinka bazowego</source>
        <translation>Reference line length</translation>
    </message>
    <message>
        <source>Wpisz odległość w metrach</source>
        <translation>Enter the distance in metres</translation>
    </message>
    <message>
        <source>Skaluj</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Wyliczona skala rysunku</source>
        <translation>Calculated drawing scale</translation>
    </message>
    <message>
        <source>Użyj wyliczoną skalę</source>
        <translation>Use the calculated scale</translation>
    </message>
    <message>
        <source>Najpierw zmierz odcinek na rysunku.</source>
        <translation>Measure a line on the drawing first.</translation>
    </message>
    <message>
        <source>Wpisz odległość w metrach większą od zera.</source>
        <translation>Enter a distance in metres greater than zero.</translation>
    </message>
</context>
<context>
    <name>CDlgSchedule</name>
    <message>
        <source>Harmonogram nawadniania</source>
        <translation>Irrigation Schedule</translation>
    </message>
    <message>
        <source>Miesiąc:</source>
        <translation>Month:</translation>
    </message>
    <message>
        <source>Klimat i gleba...</source>
        <translation>Climate and soil...</translation>
    </message>
    <message>
        <source>Sekcja</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Rośliny</source>
        <translation>Plants</translation>
    </message>
    <message>
        <source>Gleba</source>
        <translation>Soil</translation>
    </message>
    <message>
        <source>Potrzeba [mm]</source>
        <translation>Demand [mm]</translation>
    </message>
    <message>
        <source>Opad [mm/h]</source>
        <translation>PR [mm/h]</translation>
    </message>
    <message>
        <source>DU lq [%]</source>
        <translation>DU lq [%]</translation>
    </message>
    <message>
        <source>Dni</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Czas [min]</source>
        <translation>Time [min]</translation>
    </message>
    <message>
        <source>Cykle × min</source>
        <translation>Cycles × min</translation>
    </message>
    <message>
        <source>Wsiąkanie [min]</source>
        <translation>Soak [min]</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Woda [m³]</source>
        <translation>Water [m³]</translation>
    </message>
    <message>
        <source>Zapisz raport</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Drukuj raport</source>
        <translation>Print report</translation>
    </message>
    <message>
        <source>Eksportuj CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Eksportuj PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>Drukuj program sterownika</source>
        <translation>Print controller program</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Sekcja %1 - %2</source>
        <translation>Zone %1 - %2</translation>
    </message>
    <message>
        <source>Sekcja %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>ETo %1 mm/dobę (%2), opad efektywny %3 mm. Woda w miesiącu: %4 m³, koszt %5 zł; w sezonie %6 m³, %7 zł.</source>
        <translation>ETo %1 mm/day (%2), effective rainfall %3 mm. Water this month: %4 m³, cost %5 PLN; for the season %6 m³, %7 PLN.</translation>
    </message>
</context>
<context>
    <name>CDlgSecSel</name>
    <message>
        <source>Podziel system na sekcje</source>
        <translation>Divide System into Zones</translation>
    </message>
    <message>
        <source>Sekcje</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Dodaj sekcję</source>
        <translation>Add zone</translation>
    </message>
    <message>
        <source>Usuń sekcję</source>
        <translation>Remove zone</translation>
    </message>
    <message>
        <source>Podziel na sekcje automatycznie</source>
        <translation>Divide into zones automatically</translation>
    </message>
    <message>
        <source>  Zaznacz elementy sekcji</source>
        <translation>  Select zone elements</translation>
    </message>
    <message>
        <source>Parametry hydrauliczne systemu</source>
        <translation>System hydraulic parameters</translation>
    </message>
    <message>
        <source>Wyjdź</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Sekcja %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Kolor sekcji %1</source>
        <translation>Zone %1 colour</translation>
    </message>
    <message>
        <source>Kolor i opis sekcji %1</source>
        <translation>Zone %1 colour and description</translation>
    </message>
    <message>
        <source>Opis sekcji %1</source>
        <translation>Zone %1 description</translation>
    </message>
</context>
<context>
    <name>CDlgSettings</name>
    <message>
        <source>Podgląd czcionki</source>
        <translation>Font preview</translation>
    </message>
    <message>
        <source>Tekst 10</source>
        <translation>Text 10</translation>
    </message>
    <message>
        <source>zmień</source>
        <translation>change</translation>
    </message>
    <message>
        <source>zmień: %1</source>
        <translation>change: %1</translation>
    </message>
    <message>
        <source>Preferencje</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Kolor punktów
kontrolnych:</source>
        <translation>Control point
colour:</translation>
    </message>
    <message>
        <source>Ogólne</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Kolor tła:</source>
        <translation>Background colour:</translation>
    </message>
    <message>
        <source>Teren</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>System nawadniający</source>
        <translation>Irrigation system</translation>
    </message>
    <message>
        <source>Kolor zasięgów:</source>
        <translation>Radius colour:</translation>
    </message>
    <message>
        <source>Kolor punktów kontrolnych terenu</source>
        <translation>Site control point colour</translation>
    </message>
    <message>
        <source>Kolor punktów kontrolnych systemu</source>
        <translation>System control point colour</translation>
    </message>
    <message>
        <source>Ustawienia opisów</source>
        <translation>Label settings</translation>
    </message>
    <message>
        <source>Kolor opisów:</source>
        <translation>Label colour:</translation>
    </message>
    <message>
        <source>Czcionka</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Rozmiar</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Styl</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Automatycznie zapisuj projekt co:</source>
        <translation>Autosave the project every:</translation>
    </message>
    <message>
        <source>0 - wyłącza autozapis</source>
        <translation>0 - autosave off</translation>
    </message>
    <message>
        <source>Grubość lini na wydruku </source>
        <translation>Printed line width </translation>
    </message>
    <message>
        <source>Zasięgów zraszaczy</source>
        <translation>Sprinkler radii</translation>
    </message>
    <message>
        <source>Rur</source>
        <translation>Pipes</translation>
    </message>
    <message>
        <source>Kabli</source>
        <translation>Cables</translation>
    </message>
    <message>
        <source>Linii kroplujących</source>
        <translation>Drip lines</translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień.</source>
        <translation>Cannot save the settings.</translation>
    </message>
    <message>
        <source>Info!!</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zachowaj</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień (wnd.ini).</source>
        <translation>Cannot save the settings (wnd.ini).</translation>
    </message>
</context>
<context>
    <name>CDlgSourceParams</name>
    <message>
        <source>Parametry źródła wody</source>
        <translation>Water source parameters</translation>
    </message>
    <message>
        <source>Ciśnienie robocze (dynamiczne).:</source>
        <translation>Operating pressure (dynamic):</translation>
    </message>
    <message>
        <source>Wydajność................................:</source>
        <translation>Capacity.................................:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nieprawidłowe parametry źródła wody.</source>
        <translation>Invalid water source parameters.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>CDlgStaticNozzles</name>
    <message>
        <source>Wybierz dyszę</source>
        <translation>Select nozzle</translation>
    </message>
    <message>
        <source>Dysze</source>
        <translation>Nozzles</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CDlgSystemParams</name>
    <message>
        <source>Wykorzystanie źródła</source>
        <translation>Source capacity used</translation>
    </message>
</context>
<context>
    <name>CDlgTextIn</name>
    <message>
        <source>Podaj nazwę:</source>
        <translation>Enter name:</translation>
    </message>
</context>
<context>
    <name>CDlgTransform</name>
    <message>
        <source>Transformuj obiekt</source>
        <translation>Transform object</translation>
    </message>
    <message>
        <source>Obrót(w stopniach)</source>
        <translation>Rotation (degrees)</translation>
    </message>
    <message>
        <source>Obrót</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Kąt obrotu</source>
        <translation>Rotation angle</translation>
    </message>
    <message>
        <source>Skalowanie</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>jednorodne</source>
        <translation>uniform</translation>
    </message>
    <message>
        <source>niejednorodne</source>
        <translation>non-uniform</translation>
    </message>
    <message>
        <source>Skala</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Skala X</source>
        <translation>Scale X</translation>
    </message>
    <message>
        <source>Skala Y</source>
        <translation>Scale Y</translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Wyjdź</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>CDlgVoltageDrop</name>
    <message>
        <source>Parametry kabli</source>
        <translation>Cable Parameters</translation>
    </message>
    <message>
        <source>Wskaż kabel</source>
        <translation>Pick cable</translation>
    </message>
    <message>
        <source>Wybierz liczbę żył i przekrój kabla</source>
        <translation>Select cable cores and cross-section</translation>
    </message>
    <message>
        <source>Oblicz</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>--------------------Wyniki-----------------------</source>
        <translation>--------------------Results----------------------</translation>
    </message>
    <message>
        <source>Długość:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>Spadek napięcia:</source>
        <translation>Voltage drop:</translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>CDxfPreview</name>
    <message>
        <source>Podgląd importu</source>
        <translation>Import preview</translation>
    </message>
    <message>
        <source>Nic do zaimportowania</source>
        <translation>Nothing to import</translation>
    </message>
</context>
<context>
    <name>CGetPaperSize</name>
    <message>
        <source>Podaj liczbę od 0 do 1000.</source>
        <translation>Enter a number from 0 to 1000.</translation>
    </message>
    <message>
        <source>Podaj rozmiar papieru</source>
        <translation>Enter paper size</translation>
    </message>
    <message>
        <source>Szerokość[cm]:</source>
        <translation>Width[cm]:</translation>
    </message>
    <message>
        <source>Wysokość[cm]:</source>
        <translation>Height[cm]:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Rysuj okrąg</source>
        <translation>Draw circle</translation>
    </message>
    <message>
        <source>Rysuj elipsę</source>
        <translation>Draw ellipse</translation>
    </message>
    <message>
        <source>Rysuj prostokąt</source>
        <translation>Draw rectangle</translation>
    </message>
    <message>
        <source>Rysuj obszar</source>
        <translation>Draw area</translation>
    </message>
    <message>
        <source>Rysuj łamaną</source>
        <translation>Draw polyline</translation>
    </message>
    <message>
        <source>Wstaw tekst</source>
        <translation>Insert text</translation>
    </message>
    <message>
        <source>Wstaw obraz rastrowy</source>
        <translation>Insert raster image</translation>
    </message>
    <message>
        <source>Wymiaruj</source>
        <translation>Dimension</translation>
    </message>
    <message>
        <source>Przesuń plan</source>
        <translation>Pan plan</translation>
    </message>
    <message>
        <source>Edytuj obiekt</source>
        <translation>Edit object</translation>
    </message>
    <message>
        <source>Zaznacz obiekt</source>
        <translation>Select object</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ponów</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Podział systemu na sekcje</source>
        <translation>Divide system into zones</translation>
    </message>
    <message>
        <source>Parametry hydrauliczne systemu</source>
        <translation>System hydraulic parameters</translation>
    </message>
    <message>
        <source>Budynek</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>Nawierzchnia utwardzona</source>
        <translation>Paving</translation>
    </message>
    <message>
        <source>Oczko wodne/basen</source>
        <translation>Pond/pool</translation>
    </message>
    <message>
        <source>Trawnik</source>
        <translation>Lawn</translation>
    </message>
    <message>
        <source>Żywopłot</source>
        <translation>Hedge</translation>
    </message>
    <message>
        <source>Drzewo/Krzew</source>
        <translation>Tree/Shrub</translation>
    </message>
    <message>
        <source>Kwiaty</source>
        <translation>Flower beds</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Nowy projekt</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zapisz jako</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Importuj plan DXF...</source>
        <translation>Import DXF Plan...</translation>
    </message>
    <message>
        <source>Eksportuj DXF...</source>
        <translation>Export DXF...</translation>
    </message>
    <message>
        <source>Eksportuj SVG...</source>
        <translation>Export SVG...</translation>
    </message>
    <message>
        <source>Pogląd wydruku</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Właściwości</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Widok</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Pasek statusu</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>Mapa opadu</source>
        <translation>Precipitation Map</translation>
    </message>
    <message>
        <source>Mapa ciśnienia</source>
        <translation>Pressure Map</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Preferencje</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Ustawienia siatki</source>
        <translation>Grid Settings</translation>
    </message>
    <message>
        <source>Baza elementów</source>
        <translation>Parts Catalogue</translation>
    </message>
    <message>
        <source>Przeglądaj</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Zestawy</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>Projektowanie</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Rozmieść zraszacze w zaznaczonym obszarze</source>
        <translation>Lay Out Sprinklers in Selected Area</translation>
    </message>
    <message>
        <source>Podziel na sekcje automatycznie</source>
        <translation>Divide into Zones Automatically</translation>
    </message>
    <message>
        <source>Poprowadź rury</source>
        <translation>Route Pipes</translation>
    </message>
    <message>
        <source>Zaprojektuj automatycznie</source>
        <translation>Design Automatically</translation>
    </message>
    <message>
        <source>Klimat i gleba...</source>
        <translation>Climate and Soil...</translation>
    </message>
    <message>
        <source>Harmonogram nawadniania</source>
        <translation>Irrigation Schedule</translation>
    </message>
    <message>
        <source>Raporty</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Ceny - mnożnik</source>
        <translation>Price Multiplier</translation>
    </message>
    <message>
        <source>Ceny - podatek VAT</source>
        <translation>VAT Rate</translation>
    </message>
    <message>
        <source>Kosztorys z podziałem na sekcje</source>
        <translation>Cost Estimate by Zone</translation>
    </message>
    <message>
        <source>Dodaj do raportu elementy z bazy danych</source>
        <translation>Add Catalogue Items to Report</translation>
    </message>
    <message>
        <source>Otwórz w MS Word</source>
        <translation>Open in MS Word</translation>
    </message>
    <message>
        <source>Zapisz raport elementów</source>
        <translation>Save Report</translation>
    </message>
    <message>
        <source>Drukuj raport elementów</source>
        <translation>Print Report</translation>
    </message>
    <message>
        <source>Eksportuj CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Eksportuj PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>Kosztorys zbiorczy</source>
        <translation>Summary Cost Estimate</translation>
    </message>
    <message>
        <source>Drukuj raport elementów </source>
        <translation>Print Report </translation>
    </message>
    <message>
        <source>Informacje o projekcie</source>
        <translation>Project Information</translation>
    </message>
    <message>
        <source>Zapisz </source>
        <translation>Save </translation>
    </message>
    <message>
        <source>Drukuj program sterownika</source>
        <translation>Print Controller Program</translation>
    </message>
    <message>
        <source>Analiza nawadniania</source>
        <translation>Coverage Analysis</translation>
    </message>
    <message>
        <source>Analiza hydrauliczna sieci</source>
        <translation>Network Hydraulic Analysis</translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;O programie...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Rysowanie</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>Wypełnienia</source>
        <translation>Fills</translation>
    </message>
    <message>
        <source>Elementy systemu</source>
        <translation>System Components</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Nie wstawiono źródła wody !!!</source>
        <translation>No water source has been placed.</translation>
    </message>
    <message>
        <source>Najpierw wybierz dyszę !!!</source>
        <translation>Select a nozzle first.</translation>
    </message>
    <message>
        <source>Brak zestawów połączeniowych. Zestaw tworzy się w oknie &quot;Zestawy&quot;.</source>
        <translation>There are no connection sets. Sets are created in the &quot;Sets&quot; window.</translation>
    </message>
    <message>
        <source>W bazie danych nie ma elementów tego rodzaju.</source>
        <translation>There are no items of this kind in the database.</translation>
    </message>
    <message>
        <source>Gotów</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Położenie wskaźnika na planie [m]</source>
        <translation>Pointer position on the plan [m]</translation>
    </message>
    <message>
        <source>Nowy</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Musisz najpierw stworzyc nowy projekt, albo otworzyc istniejacy</source>
        <translation>You must first create a new project or open an existing one</translation>
    </message>
    <message>
        <source>Info !!!!</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Czy chcesz zapisać zmiany w pliku ???</source>
        <translation>Do you want to save the changes to the file?</translation>
    </message>
    <message>
        <source>Pytanie !!!</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Importuj plan DXF</source>
        <translation>Import DXF Plan</translation>
    </message>
    <message>
        <source>Rysunki DXF (*.dxf *.DXF);;Wszystkie pliki (*)</source>
        <translation>DXF drawings (*.dxf *.DXF);;All files (*)</translation>
    </message>
    <message>
        <source>Eksportuj DXF</source>
        <translation>Export DXF</translation>
    </message>
    <message>
        <source>Rysunki DXF (*.dxf);;Wszystkie pliki (*)</source>
        <translation>DXF drawings (*.dxf);;All files (*)</translation>
    </message>
    <message>
        <source>Zapisano rysunek DXF: %1 (obiektów: %2, warstw: %3)</source>
        <translation>DXF drawing saved: %1 (objects: %2, layers: %3)</translation>
    </message>
    <message>
        <source>Eksportuj SVG</source>
        <translation>Export SVG</translation>
    </message>
    <message>
        <source>Rysunki SVG (*.svg);;Wszystkie pliki (*)</source>
        <translation>SVG drawings (*.svg);;All files (*)</translation>
    </message>
    <message>
        <source>Zapisano rysunek SVG: %1</source>
        <translation>SVG drawing saved: %1</translation>
    </message>
    <message>
        <source>Projekty (*.prj);;Wszystkie pliki (*)</source>
        <translation>Projects (*.prj);;All files (*)</translation>
    </message>
    <message>
        <source>Info!!</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Błąd pliku bitmapy.</source>
        <translation>Bitmap file error.</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Zeby wstawic bitmape musi byc otwarty projekt</source>
        <translation>A project must be open to insert a bitmap</translation>
    </message>
    <message>
        <source>Info !!!</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Skalę rysunku ustalono z georeferencji obrazu. %1</source>
        <translation>Drawing scale set from the image georeferencing. %1</translation>
    </message>
    <message>
        <source>Musisz najpierw stworzyć projekt, albo otworzyć istniejący</source>
        <translation>You must first create a project or open an existing one</translation>
    </message>
    <message>
        <source>Zapisano plik: </source>
        <translation>File saved: </translation>
    </message>
    <message>
        <source>Sekcji z nowymi rurami: %1, rury boczne %2 m, rura główna %3 m, zaworów: %4.</source>
        <translation>Zones with new pipes: %1, laterals %2 m, main line %3 m, valves: %4.</translation>
    </message>
    <message>
        <source>Zaznacz na planie trawnik, kwiaty, drzewa i krzewy, żywopłot albo obszar „Inne”, w którym mają stanąć zraszacze.</source>
        <translation>Select on the plan the lawn, flower bed, trees and shrubs, hedge or “Other” area where the sprinklers are to go.</translation>
    </message>
    <message>
        <source>Rozmieść zraszacze</source>
        <translation>Lay Out Sprinklers</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku zestawów (sets.zdb).</source>
        <translation>Cannot save the sets file (sets.zdb).</translation>
    </message>
    <message>
        <source>Musi być otwarty projekt aby ustawić parametry siatki.</source>
        <translation>A project must be open to set the grid parameters.</translation>
    </message>
    <message>
        <source>Zestawienia (*.html);;Wszystkie pliki (*)</source>
        <translation>Bills of materials (*.html);;All files (*)</translation>
    </message>
    <message>
        <source>CSV (*.csv);;Wszystkie pliki (*)</source>
        <translation>CSV (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;Wszystkie pliki (*)</source>
        <translation>PDF (*.pdf);;All files (*)</translation>
    </message>
    <message>
        <source>Zapisano plik %1. Nie znaleziono programu, który by go pokazał.</source>
        <translation>The file %1 was written. No program was found to show it.</translation>
    </message>
</context>
<context>
    <name>CMainToolBar</name>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Nowy projekt</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Otwórz projekt</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>Zapisz projekt</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Drukuj/Opcje drukowania</source>
        <translation>Print/Print options</translation>
    </message>
    <message>
        <source>Podgląd wydruku</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Włącz/Wyłącz siatkę</source>
        <translation>Toggle grid</translation>
    </message>
    <message>
        <source>Włącz/Wyłącz przyciąganie do siatki</source>
        <translation>Toggle snap to grid</translation>
    </message>
    <message>
        <source>Włącz/Wyłącz ORTO</source>
        <translation>Toggle ORTHO</translation>
    </message>
    <message>
        <source>Powiększ widok</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Pomniejsz widok</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Powiększenie</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Selektywna edycja</source>
        <translation>Selective editing</translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Teren</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Wybierz z listy</source>
        <translation>Pick from list</translation>
    </message>
    <message>
        <source>Wybór obiektu z listy</source>
        <translation>Select an object from the list</translation>
    </message>
    <message>
        <source>Ukryj tło</source>
        <translation>Hide background</translation>
    </message>
    <message>
        <source>Ukryj/Pokaż bitmapę</source>
        <translation>Hide/show background image</translation>
    </message>
    <message>
        <source>Wypełnienie</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Włącz/Wyłącz wypełnienia</source>
        <translation>Toggle fills</translation>
    </message>
    <message>
        <source>Punkty  kontrolne</source>
        <translation>Control points</translation>
    </message>
    <message>
        <source>Włącz/Wyłącz punkty kontrolne</source>
        <translation>Toggle control points</translation>
    </message>
    <message>
        <source>Zasięgi</source>
        <translation>Radii</translation>
    </message>
    <message>
        <source>Włącz/Wyłącz zasięgi</source>
        <translation>Toggle radii</translation>
    </message>
    <message>
        <source>Opisy</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Włącz/Wyłącz opisy</source>
        <translation>Toggle labels</translation>
    </message>
    <message>
        <source>Wydatki</source>
        <translation>Flows</translation>
    </message>
    <message>
        <source>Włącz/Wyłącz wydatki</source>
        <translation>Toggle flows</translation>
    </message>
    <message>
        <source>Opad</source>
        <translation>Precip.</translation>
    </message>
    <message>
        <source>Włącz/Wyłącz mapę opadu (mm/h) na terenie do nawadniania (Ctrl+M)</source>
        <translation>Toggle the precipitation map (mm/h) over the irrigated area (Ctrl+M)</translation>
    </message>
    <message>
        <source>Sekcja, której opad pokazuje mapa</source>
        <translation>Zone shown on the precipitation map</translation>
    </message>
    <message>
        <source>Sekcja opadu</source>
        <translation>Map zone</translation>
    </message>
    <message>
        <source>Wszystkie sekcje</source>
        <translation>All zones</translation>
    </message>
    <message>
        <source>Analiza nawadniania</source>
        <translation>Coverage analysis</translation>
    </message>
    <message>
        <source>Analiza nawadniania: opad, równomierność i czasy pracy sekcji (Ctrl+R)</source>
        <translation>Irrigation analysis: precipitation, uniformity and zone run times (Ctrl+R)</translation>
    </message>
    <message>
        <source>Ciśnienie</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Włącz/Wyłącz mapę ciśnienia: prędkość wody w rurach i ciśnienie głowic (Ctrl+Shift+M)</source>
        <translation>Toggle the pressure map: water velocity in the pipes and head pressures (Ctrl+Shift+M)</translation>
    </message>
    <message>
        <source>Analiza sieci</source>
        <translation>Network analysis</translation>
    </message>
    <message>
        <source>Analiza hydrauliczna sieci: ciśnienie głowic, przepływ i prędkość w rurach, dobór średnic (Ctrl+H)</source>
        <translation>Network hydraulic analysis: head pressures, flow and velocity in the pipes, pipe sizing (Ctrl+H)</translation>
    </message>
    <message>
        <source>Analiza hydrauliczna sieci</source>
        <translation>Network hydraulic analysis</translation>
    </message>
    <message>
        <source>Sekcja %1</source>
        <translation>Zone %1</translation>
    </message>
</context>
<context>
    <name>CPPrevTool</name>
    <message>
        <source>Podgląd</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Powiększ widok</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Pomniejsz widok</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Powiększenie</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Linie:</source>
        <translation>Lines:</translation>
    </message>
    <message>
        <source>Skala:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Ustal skalę</source>
        <translation>Set scale</translation>
    </message>
    <message>
        <source>Zmienia skalę rysunku</source>
        <translation>Changes the drawing scale</translation>
    </message>
    <message>
        <source>Drukuj wypełnienie trawnika</source>
        <translation>Print lawn fill</translation>
    </message>
    <message>
        <source>Drukuj podkład</source>
        <translation>Print background</translation>
    </message>
    <message>
        <source>Drukuj siatkę</source>
        <translation>Print grid</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Legenda i zestawienie urządzeń na arkuszu</source>
        <translation>Legend and equipment schedule on the sheet</translation>
    </message>
    <message>
        <source>Podziałka</source>
        <translation>Scale bar</translation>
    </message>
    <message>
        <source>Podziałka liniowa w metrach; przeciągnij ją na podglądzie, aby przesunąć</source>
        <translation>Scale bar in metres; drag it in the preview to move it</translation>
    </message>
    <message>
        <source>Północ</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Strzałka północy; przeciągnij ją na podglądzie, aby przesunąć</source>
        <translation>North arrow; drag it in the preview to move it</translation>
    </message>
    <message>
        <source>Kierunek północy: stopnie w prawo od góry arkusza</source>
        <translation>North direction: degrees clockwise from the top of the sheet</translation>
    </message>
    <message>
        <source>Kierunek północy</source>
        <translation>North direction</translation>
    </message>
    <message>
        <source>Podziel na arkusze</source>
        <translation>Split into sheets</translation>
    </message>
    <message>
        <source>Plan większy od arkusza w tej skali drukuje się na kilku arkuszach z liniami podziału</source>
        <translation>A plan larger than the sheet at this scale is printed on several sheets with match lines</translation>
    </message>
    <message>
        <source>Arkusz</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>Pokazany arkusz podzielonego planu</source>
        <translation>Sheet of the split plan shown</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Układ</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Poziomo</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Pionowo</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Pozycja planu</source>
        <translation>Plan position</translation>
    </message>
    <message>
        <source>Marginesy</source>
        <translation>Margins</translation>
    </message>
    <message>
        <source>Drukuj/Opcje drukowania</source>
        <translation>Print/Print options</translation>
    </message>
</context>
<context>
    <name>CPlovSysToolbar</name>
    <message>
        <source>Paleta</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Źródło wody</source>
        <translation>Water source</translation>
    </message>
    <message>
        <source>Wstaw</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Wstaw źródło wody</source>
        <translation>Insert water source</translation>
    </message>
    <message>
        <source>Zraszacze statyczne</source>
        <translation>Spray heads</translation>
    </message>
    <message>
        <source>Korpus zraszacza statycznego</source>
        <translation>Spray head body</translation>
    </message>
    <message>
        <source>Wybrana dysza</source>
        <translation>Selected nozzle</translation>
    </message>
    <message>
        <source>Wybierz dyszę</source>
        <translation>Select nozzle</translation>
    </message>
    <message>
        <source>Wstaw zraszacz statyczny</source>
        <translation>Insert spray head</translation>
    </message>
    <message>
        <source> Zraszacze obrotowe</source>
        <translation> Rotors</translation>
    </message>
    <message>
        <source>Zraszacz obrotowy</source>
        <translation>Rotor</translation>
    </message>
    <message>
        <source>Dysza zraszacza obrotowego</source>
        <translation>Rotor nozzle</translation>
    </message>
    <message>
        <source>Dysze</source>
        <translation>Nozzles</translation>
    </message>
    <message>
        <source>Dysze zraszacza obrotowego</source>
        <translation>Rotor nozzles</translation>
    </message>
    <message>
        <source>Zmień dyszę</source>
        <translation>Change nozzle</translation>
    </message>
    <message>
        <source>Wstaw zraszacz obrotowy</source>
        <translation>Insert rotor</translation>
    </message>
    <message>
        <source>Mikrozraszacze</source>
        <translation>Micro-sprinklers</translation>
    </message>
    <message>
        <source>Mikrozraszacz</source>
        <translation>Micro-sprinkler</translation>
    </message>
    <message>
        <source>Wstaw mikrozraszacz</source>
        <translation>Insert micro-sprinkler</translation>
    </message>
    <message>
        <source>Mikrozraszacze HADAR</source>
        <translation>HADAR micro-sprinklers</translation>
    </message>
    <message>
        <source>Wkładka</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Dysza wkładki</source>
        <translation>Insert nozzle</translation>
    </message>
    <message>
        <source>Dysze wkładki</source>
        <translation>Insert nozzles</translation>
    </message>
    <message>
        <source>Wstaw mikrozraszacz HADAR</source>
        <translation>Insert HADAR micro-sprinkler</translation>
    </message>
    <message>
        <source>Seria RWS</source>
        <translation>RWS series</translation>
    </message>
    <message>
        <source>Wstaw RWS</source>
        <translation>Insert RWS</translation>
    </message>
    <message>
        <source>Linie kroplujące</source>
        <translation>Drip lines</translation>
    </message>
    <message>
        <source>Linia kroplująca</source>
        <translation>Drip line</translation>
    </message>
    <message>
        <source>Wstaw linię kroplującą</source>
        <translation>Insert drip line</translation>
    </message>
    <message>
        <source>Zmień typ</source>
        <translation>Change type</translation>
    </message>
    <message>
        <source>Zmień typ linii kroplującej</source>
        <translation>Change drip line type</translation>
    </message>
    <message>
        <source>Rury</source>
        <translation>Pipes</translation>
    </message>
    <message>
        <source>Parametry rury głównej</source>
        <translation>Main line parameters</translation>
    </message>
    <message>
        <source>Parametry rur bocznych</source>
        <translation>Lateral parameters</translation>
    </message>
    <message>
        <source>Kalkulator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Rysuj rurę</source>
        <translation>Draw pipe</translation>
    </message>
    <message>
        <source>Zestawy połączeniowe</source>
        <translation>Connection sets</translation>
    </message>
    <message>
        <source>Zestaw połączeniowy</source>
        <translation>Connection set</translation>
    </message>
    <message>
        <source>Wstaw zestaw połączeniowy</source>
        <translation>Insert connection set</translation>
    </message>
    <message>
        <source>Studzienki</source>
        <translation>Valve boxes</translation>
    </message>
    <message>
        <source>Studzienka</source>
        <translation>Valve box</translation>
    </message>
    <message>
        <source>Wstaw studzienkę</source>
        <translation>Insert valve box</translation>
    </message>
    <message>
        <source>Zawory elektromagnetyczne</source>
        <translation>Solenoid valves</translation>
    </message>
    <message>
        <source>Zawór elektromagnetyczny</source>
        <translation>Solenoid valve</translation>
    </message>
    <message>
        <source>Wstaw zawór</source>
        <translation>Insert valve</translation>
    </message>
    <message>
        <source>Sterowniki</source>
        <translation>Controllers</translation>
    </message>
    <message>
        <source>Sterownik</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Wstaw sterownik</source>
        <translation>Insert controller</translation>
    </message>
    <message>
        <source>Czujniki</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Czujnik</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Wstaw czujnik</source>
        <translation>Insert sensor</translation>
    </message>
    <message>
        <source>Kable</source>
        <translation>Cables</translation>
    </message>
    <message>
        <source>Parametry kabli</source>
        <translation>Cable parameters</translation>
    </message>
    <message>
        <source>Rysuj kabel</source>
        <translation>Draw cable</translation>
    </message>
</context>
<context>
    <name>CPrintPrevWnd</name>
    <message>
        <source>Podglad wydruku</source>
        <translation>Print Preview</translation>
    </message>
</context>
<context>
    <name>CPrintViewFrame</name>
    <message>
        <source>Dowolny</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Pogląd wydruku</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Gotów</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Legenda nie mieści się obok planu: drukuje się na osobnym arkuszu.</source>
        <translation>The legend does not fit beside the plan: it is printed on a separate sheet.</translation>
    </message>
    <message>
        <source>Plan nie mieści się na arkuszu w skali 1:%1: można go podzielić na %2 arkuszy (Podziel na arkusze).</source>
        <translation>The plan does not fit on one sheet at scale 1:%1: it can be split into %2 sheets (Split into sheets).</translation>
    </message>
    <message>
        <source>Plan podzielony na %1 arkuszy.</source>
        <translation>Plan split into %1 sheets.</translation>
    </message>
    <message>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Drukuj projekt</source>
        <translation>Print project</translation>
    </message>
    <message>
        <source>Powrót do projektu</source>
        <translation>Back to project</translation>
    </message>
    <message>
        <source>Rozmiar papieru</source>
        <translation>Paper size</translation>
    </message>
    <message>
        <source>Układ papieru</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Poziomo</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Pionowo</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Pozycja planu</source>
        <translation>Plan position</translation>
    </message>
    <message>
        <source>Ustal pozycję</source>
        <translation>Set position</translation>
    </message>
    <message>
        <source>Marginesy</source>
        <translation>Margins</translation>
    </message>
    <message>
        <source>Ustaw marginesy</source>
        <translation>Set margins</translation>
    </message>
    <message>
        <source>Dodatkowe ustawienia wydruku</source>
        <translation>Additional print settings</translation>
    </message>
    <message>
        <source>Podaj skalę od 1 do 99999.</source>
        <translation>Enter a scale from 1 to 99999.</translation>
    </message>
</context>
<context>
    <name>CProjWnd</name>
    <message>
        <source>Obróć opis</source>
        <translation>Rotate label</translation>
    </message>
    <message>
        <source>Ukryj/Pokaż opis</source>
        <translation>Hide/Show label</translation>
    </message>
    <message>
        <source>Kopiuj...</source>
        <translation>Copy...</translation>
    </message>
    <message>
        <source>Usuń obiekt</source>
        <translation>Delete object</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Zmien parametry</source>
        <translation>Change parameters</translation>
    </message>
    <message>
        <source>Zapamiętaj zakres zraszania</source>
        <translation>Remember spray arc</translation>
    </message>
    <message>
        <source>Redukuj promień zraszania</source>
        <translation>Reduce spray radius</translation>
    </message>
    <message>
        <source>Transformuj</source>
        <translation>Transform</translation>
    </message>
    <message>
        <source>Przypisz/Zmień rodzaj wypełnienia</source>
        <translation>Assign/Change fill type</translation>
    </message>
    <message>
        <source>Rozmieść zraszacze</source>
        <translation>Lay out sprinklers</translation>
    </message>
    <message>
        <source>Wklej..</source>
        <translation>Paste...</translation>
    </message>
    <message>
        <source>Wyczyść schowek</source>
        <translation>Clear clipboard</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Opad: wszystkie sekcje</source>
        <translation>Precipitation: all zones</translation>
    </message>
    <message>
        <source>Opad: sekcja %1</source>
        <translation>Precipitation: zone %1</translation>
    </message>
</context>
<context>
    <name>CScheduleChart</name>
    <message>
        <source>Zużycie wody w miesiącach</source>
        <translation>Monthly water use</translation>
    </message>
    <message>
        <source>Woda w miesiącu [m³]</source>
        <translation>Water per month [m³]</translation>
    </message>
</context>
<context>
    <name>Climate</name>
    <message>
        <source>Szerokość geograficzna musi leżeć między -90° a 90°.</source>
        <translation>Latitude must be between -90° and 90°.</translation>
    </message>
    <message>
        <source>Wysokość nad poziomem morza musi leżeć między -500 a 9000 m.</source>
        <translation>Altitude above sea level must be between -500 and 9000 m.</translation>
    </message>
    <message>
        <source>Wysokość pomiaru wiatru musi leżeć między 0,5 a 100 m.</source>
        <translation>Wind measurement height must be between 0,5 and 100 m.</translation>
    </message>
    <message>
        <source>Podaj obie temperatury miesiąca albo żadną (%1).</source>
        <translation>Enter both temperatures for the month or neither (%1).</translation>
    </message>
    <message>
        <source>Temperatura minimalna jest wyższa od maksymalnej (%1).</source>
        <translation>The minimum temperature is higher than the maximum (%1).</translation>
    </message>
    <message>
        <source>Temperatura poza zakresem -60..60 °C (%1).</source>
        <translation>Temperature outside the range -60..60 °C (%1).</translation>
    </message>
    <message>
        <source>Wilgotność względna musi leżeć między 0 a 100 % (%1).</source>
        <translation>Relative humidity must be between 0 and 100 % (%1).</translation>
    </message>
    <message>
        <source>Prędkość wiatru musi leżeć między 0 a 100 m/s (%1).</source>
        <translation>Wind speed must be between 0 and 100 m/s (%1).</translation>
    </message>
    <message>
        <source>Usłonecznienie musi leżeć między 0 a 24 h na dobę (%1).</source>
        <translation>Sunshine must be between 0 and 24 h per day (%1).</translation>
    </message>
    <message>
        <source>Opad miesięczny musi leżeć między 0 a 2000 mm (%1).</source>
        <translation>Monthly rainfall must be between 0 and 2000 mm (%1).</translation>
    </message>
    <message>
        <source>Tabela klimatu nie ma żadnego miesiąca z temperaturami.</source>
        <translation>The climate table has no month with temperatures.</translation>
    </message>
    <message>
        <source>Współczynnik roślin musi leżeć między 0 a 1,5.</source>
        <translation>The landscape coefficient must be between 0 and 1,5.</translation>
    </message>
    <message>
        <source>Cena wody nie może być ujemna.</source>
        <translation>The water price cannot be negative.</translation>
    </message>
    <message>
        <source>Retencja powierzchniowa musi leżeć między 0 a 50 mm.</source>
        <translation>Surface storage must be between 0 and 50 mm.</translation>
    </message>
    <message>
        <source>Chłonność gleby musi być większa od zera (sekcja %1).</source>
        <translation>Soil intake rate must be greater than zero (zone %1).</translation>
    </message>
    <message>
        <source>Chłonność gleby musi być większa od zera.</source>
        <translation>Soil intake rate must be greater than zero.</translation>
    </message>
    <message>
        <source>Woda dostępna w glebie musi leżeć między 0 a 500 mm/m (sekcja %1).</source>
        <translation>Available water in the soil must be between 0 and 500 mm/m (zone %1).</translation>
    </message>
    <message>
        <source>Woda dostępna w glebie musi leżeć między 0 a 500 mm/m.</source>
        <translation>Available water in the soil must be between 0 and 500 mm/m.</translation>
    </message>
    <message>
        <source>Głębokość korzeni musi leżeć między 0,02 a 3 m (sekcja %1).</source>
        <translation>Root depth must be between 0,02 and 3 m (zone %1).</translation>
    </message>
    <message>
        <source>Głębokość korzeni musi leżeć między 0,02 a 3 m.</source>
        <translation>Root depth must be between 0,02 and 3 m.</translation>
    </message>
    <message>
        <source>Dopuszczalne zużycie wody musi leżeć między 0 a 100 % (sekcja %1).</source>
        <translation>Allowable water depletion must be between 0 and 100 % (zone %1).</translation>
    </message>
    <message>
        <source>Dopuszczalne zużycie wody musi leżeć między 0 a 100 %.</source>
        <translation>Allowable water depletion must be between 0 and 100 %.</translation>
    </message>
    <message>
        <source>trawnik</source>
        <translation>lawn</translation>
    </message>
    <message>
        <source>rabaty kwiatowe</source>
        <translation>flower beds</translation>
    </message>
    <message>
        <source>drzewa i krzewy</source>
        <translation>trees and shrubs</translation>
    </message>
    <message>
        <source>żywopłot</source>
        <translation>hedge</translation>
    </message>
    <message>
        <source>inne</source>
        <translation>other</translation>
    </message>
    <message>
        <source>piasek</source>
        <translation>sand</translation>
    </message>
    <message>
        <source>piasek gliniasty</source>
        <translation>sandy loam</translation>
    </message>
    <message>
        <source>glina</source>
        <translation>loam</translation>
    </message>
    <message>
        <source>glina ciężka</source>
        <translation>clay loam</translation>
    </message>
    <message>
        <source>ił</source>
        <translation>clay</translation>
    </message>
</context>
<context>
    <name>Coverage</name>
    <message>
        <source>Bok komórki musi wynosić od 0,05 do 5 m.</source>
        <translation>The cell size must be between 0,05 and 5 m.</translation>
    </message>
    <message>
        <source>Skala rysunku jest nieprawidłowa.</source>
        <translation>The drawing scale is invalid.</translation>
    </message>
    <message>
        <source>Plan jest zbyt duży dla tej wielkości komórki; wybierz większą komórkę.</source>
        <translation>The plan is too large for this cell size; choose a larger cell.</translation>
    </message>
</context>
<context>
    <name>DataBaseViewWindow</name>
    <message>
        <source>Wpisz nazwę</source>
        <translation>Enter a name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zraszacz obrotowy</source>
        <translation>Rotor</translation>
    </message>
    <message>
        <source>Sterownik</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Rura</source>
        <translation>Pipe</translation>
    </message>
    <message>
        <source>Złączka</source>
        <translation>Fitting</translation>
    </message>
    <message>
        <source>Zawór elektromagnetyczny</source>
        <translation>Solenoid valve</translation>
    </message>
    <message>
        <source>Zraszacz statyczny - obudowa</source>
        <translation>Spray head - body</translation>
    </message>
    <message>
        <source>Zraszacz statyczny - Dysza statyczna „okrąg” nieregulowana</source>
        <translation>Spray head - fixed-arc spray nozzle</translation>
    </message>
    <message>
        <source>Zraszacz statyczny - Dysza statyczna „okrąg” regulowana</source>
        <translation>Spray head - adjustable-arc spray nozzle</translation>
    </message>
    <message>
        <source>Zraszacz statyczny - Dysza statyczna „prostokąt” nieregulowana</source>
        <translation>Spray head - strip spray nozzle</translation>
    </message>
    <message>
        <source>Zraszacz statyczny - Dysza rotacyjna „okrąg” nieregulowana </source>
        <translation>Spray head - fixed-arc rotary nozzle </translation>
    </message>
    <message>
        <source>Zraszacz statyczny - Dysza rotacyjna „okrąg” regulowana</source>
        <translation>Spray head - adjustable-arc rotary nozzle</translation>
    </message>
    <message>
        <source>Zraszacz statyczny - Dysza rotacyjna „prostokąt” nieregulowana</source>
        <translation>Spray head - strip rotary nozzle</translation>
    </message>
    <message>
        <source>Seria RWS</source>
        <translation>RWS series</translation>
    </message>
    <message>
        <source>Mikrozraszacz</source>
        <translation>Micro-sprinkler</translation>
    </message>
    <message>
        <source>Mikrozraszacz HADAR - podstawa</source>
        <translation>HADAR micro-sprinkler - base</translation>
    </message>
    <message>
        <source>Mikrozraszacz HADAR - wkładka zraszająca</source>
        <translation>HADAR micro-sprinkler - spray insert</translation>
    </message>
    <message>
        <source>Mikrozraszacz HADAR - dysza</source>
        <translation>HADAR micro-sprinkler - nozzle</translation>
    </message>
    <message>
        <source>Filtr</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Linia kroplująca</source>
        <translation>Drip line</translation>
    </message>
    <message>
        <source>Regulator ciśnienia</source>
        <translation>Pressure regulator</translation>
    </message>
    <message>
        <source>Studzienka</source>
        <translation>Valve box</translation>
    </message>
    <message>
        <source>Czujnik opadu</source>
        <translation>Rain sensor</translation>
    </message>
    <message>
        <source>Czujnik wilgotności</source>
        <translation>Moisture sensor</translation>
    </message>
    <message>
        <source>Przewód elektryczn</source>
        <translation>Cable</translation>
    </message>
    <message>
        <source>Inny</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Pytanie</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Zraszacze statyczne</source>
        <translation>Spray heads</translation>
    </message>
    <message>
        <source>obudowy</source>
        <translation>bodies</translation>
    </message>
    <message>
        <source>dysze st.„okrąg” nieregulowane</source>
        <translation>fixed-arc spray nozzles</translation>
    </message>
    <message>
        <source>dysze st.„okrąg” regulowane</source>
        <translation>adjustable-arc spray nozzles</translation>
    </message>
    <message>
        <source>dysze st.„prostokąt” nieregulowane</source>
        <translation>strip spray nozzles</translation>
    </message>
    <message>
        <source>dysze rot.„okrąg” nieregulowane</source>
        <translation>fixed-arc rotary nozzles</translation>
    </message>
    <message>
        <source>dysze rot.„okrąg” regulowane</source>
        <translation>adjustable-arc rotary nozzles</translation>
    </message>
    <message>
        <source>dysze rot.„prostokąt” nieregulowane</source>
        <translation>strip rotary nozzles</translation>
    </message>
    <message>
        <source>Zraszacze obrotowe</source>
        <translation>Rotors</translation>
    </message>
    <message>
        <source>Mikrozraszacze</source>
        <translation>Micro-sprinklers</translation>
    </message>
    <message>
        <source>Mikrozraszacze HADAR</source>
        <translation>HADAR micro-sprinklers</translation>
    </message>
    <message>
        <source>podstawa</source>
        <translation>base</translation>
    </message>
    <message>
        <source>wkładki zraszające</source>
        <translation>spray inserts</translation>
    </message>
    <message>
        <source>dysze</source>
        <translation>nozzles</translation>
    </message>
    <message>
        <source>Linie kroplujące</source>
        <translation>Drip lines</translation>
    </message>
    <message>
        <source>Sterowniki</source>
        <translation>Controllers</translation>
    </message>
    <message>
        <source>Zawory elektromagnetyczne</source>
        <translation>Solenoid valves</translation>
    </message>
    <message>
        <source>Czujniki</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>opadu deszczu</source>
        <translation>rain</translation>
    </message>
    <message>
        <source>wilgotności gleby</source>
        <translation>soil moisture</translation>
    </message>
    <message>
        <source>Filtry</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Regulatory ciśnienia</source>
        <translation>Pressure regulators</translation>
    </message>
    <message>
        <source>Studzienki</source>
        <translation>Valve boxes</translation>
    </message>
    <message>
        <source>prostokątne</source>
        <translation>rectangular</translation>
    </message>
    <message>
        <source>okrągłe</source>
        <translation>round</translation>
    </message>
    <message>
        <source>Złączki</source>
        <translation>Fittings</translation>
    </message>
    <message>
        <source>Rury</source>
        <translation>Pipes</translation>
    </message>
    <message>
        <source>Przewody elektryczne</source>
        <translation>Cables</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Edycja ceny końcowej</source>
        <translation>Edit final price</translation>
    </message>
    <message>
        <source>Cena KORVEX</source>
        <translation>KORVEX price</translation>
    </message>
    <message>
        <source>Cena KORVEX x mnożnik</source>
        <translation>KORVEX price x multiplier</translation>
    </message>
    <message>
        <source>Cena końcowa</source>
        <translation>Final price</translation>
    </message>
    <message>
        <source>Uwaga: jesli pole &quot;Cena końcowa&quot; jest puste, wartość z pola &quot;Cena KORVEX x mnożnik&quot; jest ceną końcową.</source>
        <translation>Note: if the &quot;Final price&quot; field is empty, the value in the &quot;KORVEX price x multiplier&quot; field is the final price.</translation>
    </message>
    <message>
        <source>Zachowaj</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>zdj./ryc.</source>
        <translation>photo/fig.</translation>
    </message>
    <message>
        <source>Przyłącze</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>sektorowy</source>
        <translation>part-circle</translation>
    </message>
    <message>
        <source>pełnoobrotowy</source>
        <translation>full-circle</translation>
    </message>
    <message>
        <source>Info.</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ilość dysz nie może przekraczać 100.</source>
        <translation>The number of nozzles cannot exceed 100.</translation>
    </message>
    <message>
        <source>Czy napewno chcesz skasować dane ostatniej dyszy ???</source>
        <translation>Are you sure you want to delete the data of the last nozzle?</translation>
    </message>
    <message>
        <source>Szczegóły....</source>
        <translation>Details...</translation>
    </message>
    <message>
        <source>Ciśnienie min [atm]</source>
        <translation>Min pressure [atm]</translation>
    </message>
    <message>
        <source>Ciśnienie max [atm]</source>
        <translation>Max pressure [atm]</translation>
    </message>
    <message>
        <source>Przepływ max [m3/h]</source>
        <translation>Max flow [m3/h]</translation>
    </message>
    <message>
        <source>Prąd rozruchowy [A]</source>
        <translation>Inrush current [A]</translation>
    </message>
    <message>
        <source>Prąd podtrzymania [A]</source>
        <translation>Holding current [A]</translation>
    </message>
    <message>
        <source>Napięcie</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>Średnica wewnętrzna [mm]</source>
        <translation>Inside diameter [mm]</translation>
    </message>
    <message>
        <source>Wysokość wynurzenia [cm]</source>
        <translation>Pop-up height [cm]</translation>
    </message>
    <message>
        <source>Średnica zewnętrzna [mm]</source>
        <translation>Outside diameter [mm]</translation>
    </message>
    <message>
        <source>Grubość ścianki [mm]</source>
        <translation>Wall thickness [mm]</translation>
    </message>
    <message>
        <source>Długość zwoju [m]</source>
        <translation>Coil length [m]</translation>
    </message>
    <message>
        <source>Wydatek emitera [l/h]</source>
        <translation>Emitter flow [l/h]</translation>
    </message>
    <message>
        <source>Rozstaw emiterów [cm]</source>
        <translation>Emitter spacing [cm]</translation>
    </message>
    <message>
        <source>Maks. długość odcinka [m]</source>
        <translation>Max. run length [m]</translation>
    </message>
    <message>
        <source>Kolor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Typ emitera</source>
        <translation>Emitter type</translation>
    </message>
    <message>
        <source>Zalecane ciśnienie</source>
        <translation>Recommended pressure</translation>
    </message>
    <message>
        <source>Średnica przyłącza</source>
        <translation>Connection diameter</translation>
    </message>
    <message>
        <source>Zakres przepływu</source>
        <translation>Flow range</translation>
    </message>
    <message>
        <source>Zakres ciśnienia wyjściowego</source>
        <translation>Outlet pressure range</translation>
    </message>
    <message>
        <source>Gęstość siatki [mesh]</source>
        <translation>Screen size [mesh]</translation>
    </message>
    <message>
        <source>Wysokość [cm]</source>
        <translation>Height [cm]</translation>
    </message>
    <message>
        <source>Szerokość u góry [cm]</source>
        <translation>Top width [cm]</translation>
    </message>
    <message>
        <source>Szerokość u dołu [cm]</source>
        <translation>Bottom width [cm]</translation>
    </message>
    <message>
        <source>Długość u góry [cm]</source>
        <translation>Top length [cm]</translation>
    </message>
    <message>
        <source>Długość u dołu [cm]</source>
        <translation>Bottom length [cm]</translation>
    </message>
    <message>
        <source>Średnica u góry [cm]</source>
        <translation>Top diameter [cm]</translation>
    </message>
    <message>
        <source>Średnica u dołu [cm]</source>
        <translation>Bottom diameter [cm]</translation>
    </message>
    <message>
        <source>Okrągła (jeśli zaznaczone)</source>
        <translation>Round (if checked)</translation>
    </message>
    <message>
        <source>Czy napewno chcesz skasować ostatni element ???</source>
        <translation>Are you sure you want to delete the last item?</translation>
    </message>
    <message>
        <source>Regulacja płynna</source>
        <translation>Stepless adjustment</translation>
    </message>
    <message>
        <source>Regulacja skokowa</source>
        <translation>Stepped adjustment</translation>
    </message>
    <message>
        <source>Zasilanie bateryjne</source>
        <translation>Battery powered</translation>
    </message>
    <message>
        <source>Zasilanie sieciowe</source>
        <translation>Mains powered</translation>
    </message>
    <message>
        <source>Kąt [°]</source>
        <translation>Arc [°]</translation>
    </message>
    <message>
        <source>Średnica [cm]</source>
        <translation>Diameter [cm]</translation>
    </message>
    <message>
        <source>Archiwum</source>
        <translation>Archived</translation>
    </message>
    <message>
        <source>Punkty pracy</source>
        <translation>Operating points</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Numer kat.</source>
        <translation>Cat. no.</translation>
    </message>
    <message>
        <source>Producent</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Cena detaliczna netto</source>
        <translation>Net retail price</translation>
    </message>
    <message>
        <source>Cena końcowa: kliknij, aby ją zmienić</source>
        <translation>Final price: click to change it</translation>
    </message>
    <message>
        <source>Cena końcowa [PLN]</source>
        <translation>Final price [PLN]</translation>
    </message>
    <message>
        <source>Parametry pracy</source>
        <translation>Operating data</translation>
    </message>
    <message>
        <source>nr dyszy</source>
        <translation>nozzle no.</translation>
    </message>
    <message>
        <source>Wiersze</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>%1, punkt %2</source>
        <translation>%1, point %2</translation>
    </message>
    <message>
        <source>Pasy</source>
        <translation>Strips</translation>
    </message>
    <message>
        <source>P, pas %1</source>
        <translation>P, strip %1</translation>
    </message>
    <message>
        <source>WxL, pas %1</source>
        <translation>WxL, strip %1</translation>
    </message>
    <message>
        <source>Q, pas %1</source>
        <translation>Q, strip %1</translation>
    </message>
    <message>
        <source>Położenie</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Dłuższy bok</source>
        <translation>Long side</translation>
    </message>
    <message>
        <source>Krótszy bok</source>
        <translation>Short side</translation>
    </message>
    <message>
        <source>Środek</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Lewy róg</source>
        <translation>Left corner</translation>
    </message>
    <message>
        <source>Prawy róg</source>
        <translation>Right corner</translation>
    </message>
    <message>
        <source>Elementy składowe</source>
        <translation>Components</translation>
    </message>
    <message>
        <source>Element składowy</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Nr katalogowy</source>
        <translation>Catalogue no.</translation>
    </message>
    <message>
        <source>Cena KORVEX x mnożnik [PLN]</source>
        <translation>KORVEX price x multiplier [PLN]</translation>
    </message>
    <message>
        <source>Edytuj cenę</source>
        <translation>Edit price</translation>
    </message>
    <message>
        <source>Cechy i funkcje</source>
        <translation>Features and functions</translation>
    </message>
    <message>
        <source>Zawór główny/pompa</source>
        <translation>Master valve/pump</translation>
    </message>
    <message>
        <source>wg dni tygodnia</source>
        <translation>by day of week</translation>
    </message>
    <message>
        <source>cyklicznie</source>
        <translation>interval</translation>
    </message>
    <message>
        <source>Możliwość podłączenia sensora</source>
        <translation>Sensor input</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Remote</translation>
    </message>
    <message>
        <source>Obudowa wodoszczelna</source>
        <translation>Waterproof housing</translation>
    </message>
    <message>
        <source>Zasilanie:</source>
        <translation>Power supply:</translation>
    </message>
    <message>
        <source>Liczba sekcji</source>
        <translation>Number of stations</translation>
    </message>
    <message>
        <source>Ilość programów</source>
        <translation>Number of programs</translation>
    </message>
    <message>
        <source>Liczba startów w programie</source>
        <translation>Start times per program</translation>
    </message>
    <message>
        <source>Programowanie zaworów</source>
        <translation>Valve programming</translation>
    </message>
    <message>
        <source>Przerwa cyklu</source>
        <translation>Cycle pause</translation>
    </message>
    <message>
        <source>Czas pracy zaworu</source>
        <translation>Valve run time</translation>
    </message>
    <message>
        <source>Przeglądanie bazy danych</source>
        <translation>Database browser</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Filtruj</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>podkategoria</source>
        <translation>subcategory</translation>
    </message>
    <message>
        <source>podkategoria:</source>
        <translation>subcategory:</translation>
    </message>
    <message>
        <source>Szukaj:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>nazwa lub numer katalogowy</source>
        <translation>name or catalogue number</translation>
    </message>
    <message>
        <source>Nazwy elementów</source>
        <translation>Item names</translation>
    </message>
    <message>
        <source>Info Bazy</source>
        <translation>DB info</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Rodzaje</source>
        <translation>Types</translation>
    </message>
    <message>
        <source>DataBase Info</source>
        <translation>Database Info</translation>
    </message>
    <message>
        <source>Wersja Bazy....</source>
        <translation>Version........</translation>
    </message>
    <message>
        <source>Autor...............</source>
        <translation>Author..............</translation>
    </message>
    <message>
        <source>Opis.................</source>
        <translation>Description..........</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <source>Wybierz na planie obszary, które mają być nawadniane.</source>
        <translation>Select on the plan the areas to be irrigated.</translation>
    </message>
    <message>
        <source>Tego obszaru nie ma na planie.</source>
        <translation>This area is not on the plan.</translation>
    </message>
    <message>
        <source>Na wybranych obszarach jest już wcześniejszy projekt (zraszacze: %1, rury: %2, zawory: %3).</source>
        <translation>The chosen areas already hold an earlier design (heads: %1, pipes: %2, valves: %3).</translation>
    </message>
    <message>
        <source>Przerwano projektowanie.</source>
        <translation>The design was stopped.</translation>
    </message>
    <message>
        <source>Najpierw wstaw na planie źródło wody: projekt liczy od niego ciśnienia i wydatki.</source>
        <translation>Place a water source on the plan first: the design works its pressures and flows out from it.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Dxf</name>
    <message>
        <source>Plik jest pusty: nie zawiera rysunku DXF.</source>
        <translation>The file is empty: it contains no DXF drawing.</translation>
    </message>
    <message>
        <source>To jest binarny plik DXF. Zapisz rysunek w programie CAD jako DXF tekstowy (ASCII) i zaimportuj go ponownie.</source>
        <translation>This is a binary DXF file. Save the drawing in your CAD program as a text (ASCII) DXF and import it again.</translation>
    </message>
    <message>
        <source>To nie jest plik DXF: nie ma w nim sekcji rysunku.</source>
        <translation>This is not a DXF file: it has no drawing section.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku DXF: plik jest uszkodzony albo to nie jest rysunek DXF.</source>
        <translation>Cannot read the DXF file: the file is damaged or is not a DXF drawing.</translation>
    </message>
    <message>
        <source>Rysunek nie zawiera niczego, co można zaimportować (pominięto: %1).</source>
        <translation>The drawing contains nothing that can be imported (skipped: %1).</translation>
    </message>
    <message>
        <source>Rysunek nie zawiera niczego, co można zaimportować.</source>
        <translation>The drawing contains nothing that can be imported.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1.</source>
        <translation>Cannot open file %1.</translation>
    </message>
    <message>
        <source>Plik jest za duży na plan terenu (więcej niż 512 MB).</source>
        <translation>The file is too large for a site plan (over 512 MB).</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1.</source>
        <translation>Cannot read file %1.</translation>
    </message>
    <message>
        <source>Nie można odczytać rysunku DXF.</source>
        <translation>Cannot read the DXF drawing.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1.</source>
        <translation>Cannot save file %1.</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>niemożliwe współrzędne</source>
        <translation>impossible coordinates</translation>
    </message>
    <message>
        <source>obiekty arkusza (paper space)</source>
        <translation>paper space objects</translation>
    </message>
    <message>
        <source>uszkodzone</source>
        <translation>damaged</translation>
    </message>
    <message>
        <source>Zaimportowano najwięcej, ile można za jednym razem: %1 obiektów; reszta rysunku została pominięta.</source>
        <translation>Imported as much as can be imported in one go: %1 objects; the rest of the drawing was skipped.</translation>
    </message>
    <message>
        <source>Pominięto obiekty, których nie da się przenieść na plan: %1.</source>
        <translation>Skipped objects that cannot be placed on the plan: %1.</translation>
    </message>
    <message>
        <source>Uproszczono w granicach 1 cm obrysów i linii o ponad 9990 wierzchołkach: %1.</source>
        <translation>Outlines and lines with over 9990 vertices simplified to within 1 cm: %1.</translation>
    </message>
    <message>
        <source>Podzielono na części obrysów i linii, które nadal miały za dużo wierzchołków: %1.</source>
        <translation>Outlines and lines that still had too many vertices split into parts: %1.</translation>
    </message>
    <message>
        <source>Rysunek w tych jednostkach miałby %1: to nie jest plan terenu. Sprawdź jednostki rysunku albo usuń z niego obiekty leżące daleko od działki.</source>
        <translation>In these units the drawing would measure %1: this is not a site plan. Check the drawing units or remove objects lying far from the plot.</translation>
    </message>
    <message>
        <source>Rysunek jest za duży na plan w skali 1:%1. Wybierz mniejszą skalę rysunku (większy mianownik).</source>
        <translation>The drawing is too large for a plan at a scale of 1:%1. Choose a smaller drawing scale (larger denominator).</translation>
    </message>
    <message>
        <source>Zaimportowano: obszary %1, koła %2, elipsy %3, linie %4, teksty %5.</source>
        <translation>Imported: areas %1, circles %2, ellipses %3, lines %4, texts %5.</translation>
    </message>
    <message>
        <source>ponad %1 obiektów</source>
        <translation>beyond %1 entities</translation>
    </message>
    <message>
        <source>na warstwach ponad %1</source>
        <translation>on layers beyond %1</translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>Ten element jest niedostępny. Proszę użyć zamiennika z aktualnej bazy danych.</source>
        <translation>This item is unavailable. Please use a replacement from the current database.</translation>
    </message>
    <message>
        <source>Informacja.</source>
        <translation>Information.</translation>
    </message>
    <message>
        <source>Przekroczono wydajność żródła wody</source>
        <translation>Water source capacity exceeded</translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>przeciągajac myszką rysuj obiekt na planie</source>
        <translation>drag with the mouse to draw the object on the plan</translation>
    </message>
    <message>
        <source>naciśnij prawy myszy by zakończyć</source>
        <translation>right-click to finish</translation>
    </message>
    <message>
        <source>klikając na plan ustal pozycje obiektu</source>
        <translation>click on the plan to set the object&apos;s position</translation>
    </message>
    <message>
        <source>lewym przyciskiem określ 3 punkty na planie na których mają się opierać linie wym.</source>
        <translation>with the left button pick 3 points on the plan for the dimension lines to rest on</translation>
    </message>
    <message>
        <source>zaznacz obiekt</source>
        <translation>select an object</translation>
    </message>
    <message>
        <source>przeciągnij żądany punkt kontrolny</source>
        <translation>drag the desired control point</translation>
    </message>
    <message>
        <source>Gotów</source>
        <translation>Ready</translation>
    </message>
</context>
<context>
    <name>Georef</name>
    <message>
        <source>Rozmiar piksela przeliczono ze stopni na metry na szerokości obrazu.</source>
        <translation>Pixel size was converted from degrees to metres at the image&apos;s latitude.</translation>
    </message>
    <message>
        <source>Plik nie podaje układu współrzędnych: jednostki przyjęto jako metry.</source>
        <translation>The file does not give a coordinate system: units were taken as metres.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Skala rysunku projektu jest niepoprawna.</source>
        <translation>The project&apos;s drawing scale is invalid.</translation>
    </message>
    <message>
        <source>Zraszacze rozmieszcza się na trawniku, kwiatach, drzewach i krzewach, żywopłocie albo „Inne”.</source>
        <translation>Sprinklers are laid out on lawn, flower beds, trees and shrubs, hedge or &quot;Other&quot; areas.</translation>
    </message>
    <message>
        <source>Ten kształt nie obejmuje żadnego obszaru.</source>
        <translation>This shape does not enclose any area.</translation>
    </message>
    <message>
        <source>Obszar przecina sam siebie: popraw jego obrys.</source>
        <translation>The area intersects itself: correct its outline.</translation>
    </message>
    <message>
        <source>Obszar jest za mały na jakikolwiek zraszacz.</source>
        <translation>The area is too small for any sprinkler.</translation>
    </message>
    <message>
        <source>Wybierz z bazy danych korpus zraszacza obrotowego albo statycznego.</source>
        <translation>Select a rotor or spray head body from the database.</translation>
    </message>
    <message>
        <source>Podaj ciśnienie pracy zraszaczy (albo ciśnienie źródła wody).</source>
        <translation>Enter the sprinkler operating pressure (or the water source pressure).</translation>
    </message>
    <message>
        <source>Rozstaw musi wynosić od 0,3 do 1,2 zasięgu.</source>
        <translation>Spacing must be from 0,3 to 1,2 times the radius.</translation>
    </message>
    <message>
        <source>Ten korpus nie ma w bazie danych dysz z wydatkiem i zasięgiem.</source>
        <translation>The database has no nozzles with flow and radius for this body.</translation>
    </message>
    <message>
        <source>Wybrana dysza nie pasuje do korpusu zraszacza statycznego.</source>
        <translation>The selected nozzle does not fit the spray head body.</translation>
    </message>
    <message>
        <source>Wybrana dysza nie ma w bazie danych wydatku i zasięgu przy tym ciśnieniu.</source>
        <translation>The database has no flow and radius for the selected nozzle at this pressure.</translation>
    </message>
    <message>
        <source>W bazie danych nie ma dysz tego rodzaju z wydatkiem i zasięgiem przy tym ciśnieniu.</source>
        <translation>The database has no nozzles of this type with flow and radius at this pressure.</translation>
    </message>
    <message>
        <source>Budynki, nawierzchnie i woda narysowane na obszarze zakrywają go całego.</source>
        <translation>Buildings, paving and water drawn on the area cover all of it.</translation>
    </message>
    <message>
        <source>W tym obszarze nie da się rozmieścić zraszaczy tego korpusu.</source>
        <translation>No sprinklers with this body can be placed in this area.</translation>
    </message>
    <message>
        <source>W tym obszarze nie da się rozmieścić zraszaczy z dyszami tego rodzaju.</source>
        <translation>No sprinklers with nozzles of this type can be placed in this area.</translation>
    </message>
    <message>
        <source>Żadna dysza tego rodzaju nie pracuje przy %1 atm: najniższe ciśnienie w jej tabeli to %2 atm.</source>
        <translation>No nozzle of this kind works at %1 atm: the lowest pressure in its table is %2 atm.</translation>
    </message>
</context>
<context>
    <name>MessageBoxSink</name>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Obiekt</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Typ rury „%1” ma niedopuszczalną średnicę wewnętrzną %2 mm; rurę %3 pominięto.</source>
        <translation>Pipe type “%1” has an invalid inner diameter of %2 mm; pipe %3 was skipped.</translation>
    </message>
    <message>
        <source>Rura %1 nie ma typu: przyjęto średnicę wewnętrzną %2 mm.</source>
        <translation>Pipe %1 has no type: an inner diameter of %2 mm was assumed.</translation>
    </message>
    <message>
        <source>Skala rysunku projektu jest niepoprawna.</source>
        <translation>The project&apos;s drawing scale is invalid.</translation>
    </message>
    <message>
        <source>Średnica przyjmowana dla rur bez typu musi leżeć między 2 a 1000 mm.</source>
        <translation>The diameter assumed for untyped pipes must be between 2 and 1000 mm.</translation>
    </message>
    <message>
        <source>W projekcie nie ma źródła wody.</source>
        <translation>The project has no water source.</translation>
    </message>
    <message>
        <source>%1 %2 nie leży na żadnej rurze.</source>
        <translation>%1 %2 does not lie on any pipe.</translation>
    </message>
    <message>
        <source>Źródło wody %1 nie leży na żadnej rurze.</source>
        <translation>Water source %1 does not lie on any pipe.</translation>
    </message>
    <message>
        <source>%1 %2 nie należy do żadnej sekcji.</source>
        <translation>%1 %2 does not belong to any zone.</translation>
    </message>
    <message>
        <source>Rura %1 nie jest połączona ze źródłem wody.</source>
        <translation>Pipe %1 is not connected to the water source.</translation>
    </message>
    <message>
        <source>%1 %2 leży na rurze niepołączonej ze źródłem wody.</source>
        <translation>%1 %2 lies on a pipe that is not connected to the water source.</translation>
    </message>
    <message>
        <source>%1 %2 nie dostaje wody: Sekcja %3 nie jest z nim połączona przez swój zawór.</source>
        <translation>%1 %2 gets no water: Zone %3 is not connected to it through its valve.</translation>
    </message>
    <message>
        <source>%1 %2 nie ma w katalogu wydajności dla tego ciśnienia; pominięto go.</source>
        <translation>%1 %2 has no catalogue flow for this pressure; it was skipped.</translation>
    </message>
    <message>
        <source>Sekcja %1 nie ma odbiorników podłączonych do sieci.</source>
        <translation>Zone %1 has no outlets connected to the network.</translation>
    </message>
    <message>
        <source>Nie udało się obliczyć sieci: Sekcja %1 — obliczenia nie zbiegły się.</source>
        <translation>The network could not be calculated: Zone %1 — the calculation did not converge.</translation>
    </message>
    <message>
        <source>%1 %2: ciśnienie %3 atm jest niższe od najniższego w tabeli dyszy (%4 atm).</source>
        <translation>%1 %2: the pressure of %3 atm is below the lowest in the nozzle table (%4 atm).</translation>
    </message>
    <message>
        <source>Różnica ciśnień głowic w sekcji %1 wynosi %2 % najwyższego (dopuszczalne 20 %).</source>
        <translation>The head pressure difference in zone %1 is %2 % of the highest (allowed 20 %).</translation>
    </message>
    <message>
        <source>Przepływ sekcji %1 (%2 m3/h) przekracza wydajność źródła wody (%3 m3/h).</source>
        <translation>The flow of zone %1 (%2 m3/h) exceeds the water source capacity (%3 m3/h).</translation>
    </message>
    <message>
        <source>Prędkość wody %1 m/s w rurze %2 przekracza 1,5 m/s.</source>
        <translation>The water velocity of %1 m/s in pipe %2 exceeds 1,5 m/s.</translation>
    </message>
    <message>
        <source>W bazie danych nie ma rur do wyboru.</source>
        <translation>The database has no pipes to choose from.</translation>
    </message>
    <message>
        <source>Żadna rura z bazy danych nie utrzyma w sekcji %1 prędkości wody do %2 m/s: zostaje %3 m/s.</source>
        <translation>No pipe in the database keeps the water velocity in zone %1 at or below %2 m/s: it stays at %3 m/s.</translation>
    </message>
    <message>
        <source>Różnica ciśnień głowic w sekcji %1 zostaje %2 % najwyższego: sekcja jest za długa.</source>
        <translation>The head pressure difference in zone %1 stays at %2 % of the highest: the zone is too long.</translation>
    </message>
    <message>
        <source>Źródło wody jest za słabe dla sekcji %1: potrzeba %2 atm.</source>
        <translation>The water source pressure is too low for zone %1: %2 atm is needed.</translation>
    </message>
    <message>
        <source>Sekcja %1 jest zasilana z pominięciem swojego zaworu: %2 %3 łączy się ze źródłem przez rurę „%4” w %5. Ta głowica pracuje także wtedy, gdy pracuje inna sekcja.</source>
        <translation>Zone %1 is fed past its valve: %2 %3 connects to the source through the pipe “%4” at %5. This head also runs whenever another zone runs.</translation>
    </message>
    <message>
        <source>Sekcja %1: nie udało się znaleźć ciśnienia źródła wody, przy którym zraszacze dostaną ciśnienie, dla którego je dobrano (źródło daje %2 atm).</source>
        <translation>Section %1: no water source pressure was found at which the heads get the pressure they were chosen for (the source gives %2 atm).</translation>
    </message>
    <message>
        <source>Sekcja %1 potrzebuje przy źródle wody %2 atm, a źródło daje %3 atm.</source>
        <translation>Section %1 needs %2 atm at the water source, and the source gives %3 atm.</translation>
    </message>
</context>
<context>
    <name>NozzleCurve</name>
    <message>
        <source>Krzywa dyszy</source>
        <translation>Nozzle curve</translation>
    </message>
</context>
<context>
    <name>Objects</name>
    <message>
        <source>Kabel</source>
        <translation>Cable</translation>
    </message>
    <message>
        <source>Zestaw: %1</source>
        <translation>Set: %1</translation>
    </message>
    <message>
        <source>Rurociag</source>
        <translation>Pipeline</translation>
    </message>
    <message>
        <source>Parametry dyszy</source>
        <translation>Nozzle parameters</translation>
    </message>
    <message>
        <source>Zawór (źródło wody)</source>
        <translation>Valve (water source)</translation>
    </message>
    <message>
        <source>Zawór</source>
        <translation>Valve</translation>
    </message>
    <message>
        <source>To jedyne źródło wody w systemie. Nie można go usunąć.</source>
        <translation>This is the only water source in the system. It cannot be deleted.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Sterownik</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Filtr</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Regulator</source>
        <translation>Regulator</translation>
    </message>
    <message>
        <source>Wylacznik</source>
        <translation>Rain switch</translation>
    </message>
    <message>
        <source>Wstawiony Tekst</source>
        <translation>Inserted text</translation>
    </message>
    <message>
        <source>Linie wymiarujące</source>
        <translation>Dimension lines</translation>
    </message>
    <message>
        <source>Nazwa Objektu</source>
        <translation>Object name</translation>
    </message>
    <message>
        <source>Nazwa Obiektu</source>
        <translation>Object name</translation>
    </message>
    <message>
        <source>Blad w bazie danych !!! ilosc dysz==0</source>
        <translation>Catalogue error: the nozzle has no table entries</translation>
    </message>
    <message>
        <source>Za maly kat zraszania dla tego typu dyszy</source>
        <translation>Arc too small for this nozzle type</translation>
    </message>
    <message>
        <source>Za duzy kat zraszania dla tego typu dyszy</source>
        <translation>Arc too large for this nozzle type</translation>
    </message>
    <message>
        <source>nieokreslony</source>
        <translation>undefined</translation>
    </message>
</context>
<context>
    <name>PipeCalculator</name>
    <message>
        <source>Przekroczono wydajność żródła wody</source>
        <translation>Water source capacity exceeded</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Musi byc zaznaczony przynajmniej jeden zraszacz</source>
        <translation>At least one sprinkler must be selected</translation>
    </message>
    <message>
        <source>Rurociag nie zostal wybrany z rysunku</source>
        <translation>No pipeline has been picked on the drawing</translation>
    </message>
</context>
<context>
    <name>PlanPainter</name>
    <message>
        <source>Ciśnienie głowic</source>
        <translation>Head pressure</translation>
    </message>
    <message>
        <source>&lt; tabeli</source>
        <translation>&lt; table</translation>
    </message>
    <message>
        <source>Prędkość wody w rurach</source>
        <translation>Water velocity in pipes</translation>
    </message>
    <message>
        <source>sucho</source>
        <translation>dry</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Błąd drukarki.</source>
        <translation>Printer error.</translation>
    </message>
    <message>
        <source>Plan w skali %1 zająłby ponad %2 arkuszy. Wybierz mniejszą skalę wydruku lub większy papier.</source>
        <translation>At scale %1 the plan would take more than %2 sheets. Choose a smaller print scale or larger paper.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Plan w skali %1 zajmie %2 arkuszy. Czy podzielić go na tyle arkuszy?</source>
        <translation>At scale %1 the plan will take %2 sheets. Split it into that many sheets?</translation>
    </message>
    <message>
        <source>Pytanie</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Aby właczyć opcje wydruku należy otworzyć projekt</source>
        <translation>To enable the print options, open a project</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>Nie znaleziono w bazie danych użytego w projekcie elementu.Prosze sprawdzić wersję bazy danych.</source>
        <translation>An item used in the project was not found in the database. Please check the database version.</translation>
    </message>
    <message>
        <source>Info!!</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Plik projektu jest uszkodzony.</source>
        <translation>The project file is damaged.</translation>
    </message>
    <message>
        <source>Niewłaściwa wersja pliku.</source>
        <translation>Wrong file version.</translation>
    </message>
    <message>
        <source>Otwierasz projekt z poprzedniej wersji programu. Proszę uzupełnić informacje we &quot;Właściwościach projektu&quot;.</source>
        <translation>You are opening a project from an earlier version of the program. Please complete the information in &quot;Project properties&quot;.</translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Dane klimatu i gleby w pliku są uszkodzone; projekt otwarto bez nich.</source>
        <translation>The climate and soil data in the file are damaged; the project was opened without them.</translation>
    </message>
    <message>
        <source>Ustawienia legendy arkusza w pliku są uszkodzone; projekt otwarto bez nich.</source>
        <translation>The sheet legend settings in the file are damaged; the project was opened without them.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1.</source>
        <translation>Cannot open file %1.</translation>
    </message>
    <message>
        <source>Nie znaleziono pliku obrazu tła; projekt zapisano bez niego.</source>
        <translation>The background image file was not found; the project was saved without it.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1.</source>
        <translation>Cannot save file %1.</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ciśnienia, dla których dobrano zraszacze, są w pliku uszkodzone; zraszacze pracują przy ciśnieniu źródła.</source>
        <translation>The pressures the heads were chosen for are damaged in the file; the heads work at the source pressure.</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>Sekcja</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>LEGENDA I ZESTAWIENIE URZĄDZEŃ</source>
        <translation>LEGEND AND EQUIPMENT SCHEDULE</translation>
    </message>
    <message>
        <source>Arkusz</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>Arkusz %1 z %2</source>
        <translation>Sheet %1 of %2</translation>
    </message>
    <message>
        <source>Plan arkuszy</source>
        <translation>Sheet layout</translation>
    </message>
    <message>
        <source>Inwestor</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Projektant</source>
        <translation>Designer</translation>
    </message>
    <message>
        <source>Proj. nr</source>
        <translation>Proj. no.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Skala</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>PLAN INSTALACJI NAWADNIAJĄCEJ</source>
        <translation>IRRIGATION SYSTEM PLAN</translation>
    </message>
    <message>
        <source>&lt;B&gt;Parametry źródła wody&lt;/B&gt;</source>
        <translation>&lt;B&gt;Water source parameters&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Ciśnienie [atm.]</source>
        <translation>Pressure [atm.]</translation>
    </message>
    <message>
        <source>Wydajność [m&lt;sup&gt;3&lt;/sup&gt;/h]</source>
        <translation>Capacity [m&lt;sup&gt;3&lt;/sup&gt;/h]</translation>
    </message>
    <message>
        <source>Ilość urządzeń &lt;br&gt; [szt./m]</source>
        <translation>Quantity &lt;br&gt; [pcs/m]</translation>
    </message>
    <message>
        <source>&lt;B&gt;Parametry sekcji&lt;/B&gt;</source>
        <translation>&lt;B&gt;Zone parameters&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Nr sekcji</source>
        <translation>Zone no.</translation>
    </message>
    <message>
        <source>Opis sekcji</source>
        <translation>Zone description</translation>
    </message>
    <message>
        <source>Kolor linii</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>Wydatek &lt;br&gt; [m&lt;sup&gt;3&lt;/sup&gt;/h]</source>
        <translation>Flow &lt;br&gt; [m&lt;sup&gt;3&lt;/sup&gt;/h]</translation>
    </message>
    <message>
        <source>&lt;B&gt;Zestawy połączeniowe użyte w projekcie&lt;/B&gt;</source>
        <translation>&lt;B&gt;Connection sets used in the project&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Nazwa zestawu</source>
        <translation>Set name</translation>
    </message>
    <message>
        <source>Elementy składowe zestawu</source>
        <translation>Set components</translation>
    </message>
    <message>
        <source>&lt;B&gt;Analiza nawadniania&lt;/B&gt;</source>
        <translation>&lt;B&gt;Irrigation analysis&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Powierzchnia nawadniana &lt;br&gt; [m&lt;sup&gt;2&lt;/sup&gt;]</source>
        <translation>Irrigated area &lt;br&gt; [m&lt;sup&gt;2&lt;/sup&gt;]</translation>
    </message>
    <message>
        <source>Opad średni &lt;br&gt; [mm/h]</source>
        <translation>Mean precip. rate &lt;br&gt; [mm/h]</translation>
    </message>
    <message>
        <source>Opad min. - maks. &lt;br&gt; [mm/h]</source>
        <translation>Precip. rate min. - max. &lt;br&gt; [mm/h]</translation>
    </message>
    <message>
        <source>CU &lt;br&gt; [%]</source>
        <translation>CU &lt;br&gt; [%]</translation>
    </message>
    <message>
        <source>DU&lt;sub&gt;lq&lt;/sub&gt; &lt;br&gt; [%]</source>
        <translation>DU&lt;sub&gt;lq&lt;/sub&gt; &lt;br&gt; [%]</translation>
    </message>
    <message>
        <source>Poza terenem &lt;br&gt; [m&lt;sup&gt;3&lt;/sup&gt;/h]</source>
        <translation>Off site &lt;br&gt; [m&lt;sup&gt;3&lt;/sup&gt;/h]</translation>
    </message>
    <message>
        <source>Czas nawadniania &lt;br&gt; [min]</source>
        <translation>Run time &lt;br&gt; [min]</translation>
    </message>
    <message>
        <source>Cały system</source>
        <translation>Whole system</translation>
    </message>
    <message>
        <source>&lt;p&gt;Powierzchnia do nawadniania: %1 m&lt;sup&gt;2&lt;/sup&gt;, w tym bez nawadniania: %2 m&lt;sup&gt;2&lt;/sup&gt; (%3 %). Czas nawadniania dla dawki 25 mm tygodniowo w 3 nawadnianiach, z poprawką na DU&lt;sub&gt;lq&lt;/sub&gt;.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;Area to irrigate: %1 m&lt;sup&gt;2&lt;/sup&gt;, of which not irrigated: %2 m&lt;sup&gt;2&lt;/sup&gt; (%3 %). Run time for 25 mm per week in 3 waterings, adjusted for DU&lt;sub&gt;lq&lt;/sub&gt;.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;B&gt;Hydraulika sieci&lt;/B&gt;</source>
        <translation>&lt;B&gt;Network hydraulics&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Przepływ &lt;br&gt; [m&lt;sup&gt;3&lt;/sup&gt;/h]</source>
        <translation>Flow &lt;br&gt; [m&lt;sup&gt;3&lt;/sup&gt;/h]</translation>
    </message>
    <message>
        <source>Ciśnienie głowic min. - maks. &lt;br&gt; [atm]</source>
        <translation>Head pressure min. - max. &lt;br&gt; [atm]</translation>
    </message>
    <message>
        <source>Różnica ciśnień &lt;br&gt; [%]</source>
        <translation>Pressure variation &lt;br&gt; [%]</translation>
    </message>
    <message>
        <source>Prędkość maks. &lt;br&gt; [m/s]</source>
        <translation>Max. velocity &lt;br&gt; [m/s]</translation>
    </message>
    <message>
        <source>Potrzebne ciśnienie źródła &lt;br&gt; [atm]</source>
        <translation>Required source pressure &lt;br&gt; [atm]</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>&lt;p&gt;Ciśnienia i przepływy sekcji nawadnianych pojedynczo, straty tarcia wg Hazena–Williamsa (C = 135); dopuszczalna różnica ciśnień głowic 20 %, prędkość wody do 1,5 m/s.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;Pressures and flows with zones watered one at a time, friction losses by Hazen–Williams (C = 135); allowed head pressure variation 20 %, water velocity up to 1,5 m/s.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>INFORMACJE O PROJEKCIE</source>
        <translation>PROJECT INFORMATION</translation>
    </message>
    <message>
        <source>Nie udało się zapisać raportu w pliku %1</source>
        <translation>Could not save the report to file %1</translation>
    </message>
    <message>
        <source>Info!!</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Musisz najpierw stworzyc projekt, albo otworzyc istniejacy</source>
        <translation>You must first create a project or open an existing one</translation>
    </message>
    <message>
        <source>Info !!!!</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Nie udało się zachować ustawienia w konfiguracji użytkownika.</source>
        <translation>Could not save the setting in the user configuration.</translation>
    </message>
    <message>
        <source>Inwestor:</source>
        <translation>Client:</translation>
    </message>
    <message>
        <source>Obiekt:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Projekt nr:</source>
        <translation>Project no.:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Ilość  [szt./m]</source>
        <translation>Quantity  [pcs/m]</translation>
    </message>
    <message>
        <source>Cena netto [PLN]</source>
        <translation>Net price [PLN]</translation>
    </message>
    <message>
        <source>Wartość netto [PLN]</source>
        <translation>Net value [PLN]</translation>
    </message>
    <message>
        <source>Nr kat.</source>
        <translation>Cat. no.</translation>
    </message>
    <message>
        <source>Nazwa elementu</source>
        <translation>Item name</translation>
    </message>
    <message>
        <source>szt.</source>
        <translation>pcs</translation>
    </message>
    <message>
        <source>Całkowity koszt instalacji netto:</source>
        <translation>Total net installation cost:</translation>
    </message>
    <message>
        <source>Całkowity koszt instalacji brutto:</source>
        <translation>Total gross installation cost:</translation>
    </message>
    <message>
        <source>Autor projektu:</source>
        <translation>Designed by:</translation>
    </message>
    <message>
        <source>HARMONOGRAM NAWADNIANIA</source>
        <translation>IRRIGATION SCHEDULE</translation>
    </message>
    <message>
        <source>Klimat</source>
        <translation>Climate</translation>
    </message>
    <message>
        <source>Źródło danych: %1; szerokość %2°, wysokość %3 m n.p.m.</source>
        <translation>Data source: %1; latitude %2°, elevation %3 m a.s.l.</translation>
    </message>
    <message>
        <source>Miesiąc</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>T max [°C]</source>
        <translation>T max [°C]</translation>
    </message>
    <message>
        <source>T min [°C]</source>
        <translation>T min [°C]</translation>
    </message>
    <message>
        <source>Wilgotność [%]</source>
        <translation>Humidity [%]</translation>
    </message>
    <message>
        <source>Wiatr [m/s]</source>
        <translation>Wind [m/s]</translation>
    </message>
    <message>
        <source>Słońce [h/d]</source>
        <translation>Sun [h/d]</translation>
    </message>
    <message>
        <source>Opad [mm]</source>
        <translation>Rain [mm]</translation>
    </message>
    <message>
        <source>Opad efektywny [mm]</source>
        <translation>Eff. rain [mm]</translation>
    </message>
    <message>
        <source>ETo [mm/d]</source>
        <translation>ETo [mm/d]</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:10px&quot;&gt;ETo metodą FAO-56 Penman-Monteith; (H) metodą Hargreavesa, gdy znane są tylko temperatury. Opad efektywny wg wzoru FAO/AGLW. Potrzeba = współczynnik roślin × ETo × dni − opad efektywny.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:10px&quot;&gt;ETo by the FAO-56 Penman-Monteith method; (H) by the Hargreaves method where only temperatures are known. Effective rainfall by the FAO/AGLW formula. Demand = landscape coefficient × ETo × days − effective rainfall.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rośliny (KL)</source>
        <translation>Plants (KL)</translation>
    </message>
    <message>
        <source>Gleba</source>
        <translation>Soil</translation>
    </message>
    <message>
        <source>Potrzeba [mm]</source>
        <translation>Demand [mm]</translation>
    </message>
    <message>
        <source>Opad zraszaczy [mm/h]</source>
        <translation>Precip. rate [mm/h]</translation>
    </message>
    <message>
        <source>DU lq [%]</source>
        <translation>DU lq [%]</translation>
    </message>
    <message>
        <source>Dni</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Czas [min]</source>
        <translation>Time [min]</translation>
    </message>
    <message>
        <source>Cykle × min</source>
        <translation>Cycles × min</translation>
    </message>
    <message>
        <source>Wsiąkanie [min]</source>
        <translation>Soak [min]</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Woda [m&lt;sup&gt;3&lt;/sup&gt;]</source>
        <translation>Water [m&lt;sup&gt;3&lt;/sup&gt;]</translation>
    </message>
    <message>
        <source>Koszt</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>&lt;b&gt;Razem&lt;/b&gt;</source>
        <translation>&lt;b&gt;Total&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Sezon</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Woda w sezonie [m&lt;sup&gt;3&lt;/sup&gt;]</source>
        <translation>Season water [m&lt;sup&gt;3&lt;/sup&gt;]</translation>
    </message>
    <message>
        <source>Cena wody [zł/m&lt;sup&gt;3&lt;/sup&gt;]</source>
        <translation>Water price [PLN/m&lt;sup&gt;3&lt;/sup&gt;]</translation>
    </message>
    <message>
        <source>Koszt wody w sezonie [zł]</source>
        <translation>Season water cost [PLN]</translation>
    </message>
    <message>
        <source>PROGRAM STEROWNIKA</source>
        <translation>CONTROLLER PROGRAM</translation>
    </message>
    <message>
        <source>Miesiąc: &lt;b&gt;%1&lt;/b&gt;; podlewanie kończy się o %2.</source>
        <translation>Month: &lt;b&gt;%1&lt;/b&gt;; watering ends at %2.</translation>
    </message>
    <message>
        <source>Programy</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Dni podlewania</source>
        <translation>Watering days</translation>
    </message>
    <message>
        <source>Godziny startu</source>
        <translation>Start times</translation>
    </message>
    <message>
        <source>Stacje</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>Czas programu [min]</source>
        <translation>Program time [min]</translation>
    </message>
    <message>
        <source>Stacje (sekcje)</source>
        <translation>Stations (zones)</translation>
    </message>
    <message>
        <source>Stacja</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Czas na start [min]</source>
        <translation>Time per start [min]</translation>
    </message>
    <message>
        <source>Starty</source>
        <translation>Starts</translation>
    </message>
    <message>
        <source>Razem [min]</source>
        <translation>Total [min]</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:10px&quot;&gt;Każdy start programu uruchamia kolejno jego stacje na podany czas; kilka startów dzieli podlewanie na cykle z przerwą na wsiąkanie.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:10px&quot;&gt;Each program start runs its stations one after another for the given time; several starts split watering into cycles with a soak break between them.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zraszacze statyczne - obudowy </source>
        <translation>Spray heads - bodies </translation>
    </message>
    <message>
        <source>Zraszacze statyczne - Dysze statyczne „okrąg” nieregulowane </source>
        <translation>Spray heads - fixed-arc spray nozzles </translation>
    </message>
    <message>
        <source>Zraszacze statyczne - Dysze statyczne „okrąg” regulowane </source>
        <translation>Spray heads - adjustable-arc spray nozzles </translation>
    </message>
    <message>
        <source>Zraszacze statyczne - Dysze statyczne „prostokąt” nieregulowane </source>
        <translation>Spray heads - fixed strip spray nozzles </translation>
    </message>
    <message>
        <source>Zraszacze statyczne - Dysze rotacyjne „okrąg” nieregulowane </source>
        <translation>Spray heads - fixed-arc rotary nozzles </translation>
    </message>
    <message>
        <source>Zraszacze statyczne - Dysze rotacyjne „okrąg” regulowane </source>
        <translation>Spray heads - adjustable-arc rotary nozzles </translation>
    </message>
    <message>
        <source>Zraszacze statyczne - Dysze rotacyjne „prostokąt” nieregulowane </source>
        <translation>Spray heads - fixed strip rotary nozzles </translation>
    </message>
    <message>
        <source>Zraszacze obrotowe</source>
        <translation>Rotors</translation>
    </message>
    <message>
        <source>Mikrozraszacze </source>
        <translation>Micro-sprinklers </translation>
    </message>
    <message>
        <source>Mikrozraszacze HADAR - podstawy </source>
        <translation>HADAR micro-sprinklers - bases </translation>
    </message>
    <message>
        <source>Mikrozraszacze HADAR - wkładki zraszające </source>
        <translation>HADAR micro-sprinklers - inserts </translation>
    </message>
    <message>
        <source>Mikrozraszacze HADAR - dysze </source>
        <translation>HADAR micro-sprinklers - nozzles </translation>
    </message>
    <message>
        <source>Seria RWS</source>
        <translation>RWS series</translation>
    </message>
    <message>
        <source>Linie kroplujące </source>
        <translation>Drip lines </translation>
    </message>
    <message>
        <source>Sterowniki</source>
        <translation>Controllers</translation>
    </message>
    <message>
        <source>Zawory elektromagnetyczne </source>
        <translation>Solenoid valves </translation>
    </message>
    <message>
        <source>Czujniki opadu deszczu </source>
        <translation>Rain sensors </translation>
    </message>
    <message>
        <source>Czujniki wilgotności gleby </source>
        <translation>Soil moisture sensors </translation>
    </message>
    <message>
        <source>Filtry </source>
        <translation>Filters </translation>
    </message>
    <message>
        <source>Regulatory ciśnienia </source>
        <translation>Pressure regulators </translation>
    </message>
    <message>
        <source>Studzienki </source>
        <translation>Valve boxes </translation>
    </message>
    <message>
        <source>Złączki</source>
        <translation>Fittings</translation>
    </message>
    <message>
        <source>Rury</source>
        <translation>Pipes</translation>
    </message>
    <message>
        <source>Przewody elektryczne </source>
        <translation>Cables </translation>
    </message>
    <message>
        <source>Inne </source>
        <translation>Other </translation>
    </message>
    <message>
        <source>KOSZTORYS Z PODZIAŁEM NA SEKCJE</source>
        <translation>COST ESTIMATE BY ZONE</translation>
    </message>
    <message>
        <source>&lt;B&gt;Pozostałe elementy&lt;/B&gt;</source>
        <translation>&lt;B&gt;Other items&lt;/B&gt;</translation>
    </message>
    <message>
        <source>KOSZTORYS ZBIORCZY</source>
        <translation>SUMMARY COST ESTIMATE</translation>
    </message>
    <message>
        <source>Linie kroplujące</source>
        <translation>Drip lines</translation>
    </message>
    <message>
        <source>Wkładki zraszające</source>
        <translation>Sprinkler inserts</translation>
    </message>
    <message>
        <source>Czujniki wilgotności gleby</source>
        <translation>Soil moisture sensors</translation>
    </message>
    <message>
        <source>Regulatory ciśnienia</source>
        <translation>Pressure regulators</translation>
    </message>
    <message>
        <source>Zraszacze statyczne</source>
        <translation>Spray heads</translation>
    </message>
    <message>
        <source>Dysze do zraszaczy statycznych</source>
        <translation>Spray head nozzles</translation>
    </message>
    <message>
        <source>Mikrozraszacze</source>
        <translation>Micro-sprinklers</translation>
    </message>
    <message>
        <source>Podstawa</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Dysze</source>
        <translation>Nozzles</translation>
    </message>
    <message>
        <source>Zawory elektromagnetyczne</source>
        <translation>Solenoid valves</translation>
    </message>
    <message>
        <source>Czujniki opadu deszczu</source>
        <translation>Rain sensors</translation>
    </message>
    <message>
        <source>Studzienki</source>
        <translation>Valve boxes</translation>
    </message>
    <message>
        <source>Filtry</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Przewody elektryczne</source>
        <translation>Cables</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>źródło wody</source>
        <translation>water source</translation>
    </message>
    <message>
        <source>Uwagi:</source>
        <translation>Notes:</translation>
    </message>
</context>
<context>
    <name>Routing</name>
    <message>
        <source>Skala rysunku projektu jest niepoprawna.</source>
        <translation>The project&apos;s drawing scale is invalid.</translation>
    </message>
    <message>
        <source>W projekcie nie ma źródła wody: wstaw je, zanim poprowadzisz rury.</source>
        <translation>The project has no water source: insert one before routing pipes.</translation>
    </message>
    <message>
        <source>Źródło wody leży poza planem.</source>
        <translation>The water source lies outside the plan.</translation>
    </message>
    <message>
        <source>W bazie danych nie ma rur z podaną średnicą wewnętrzną.</source>
        <translation>The database has no pipes with the given inside diameter.</translation>
    </message>
    <message>
        <source>Wybrany element bazy danych nie jest zaworem.</source>
        <translation>The selected database item is not a valve.</translation>
    </message>
    <message>
        <source>Projekt nie ma takiej sekcji.</source>
        <translation>The project has no such zone.</translation>
    </message>
    <message>
        <source>Wszystkie głowice tej sekcji są już połączone rurami (albo sekcja nie ma głowic).</source>
        <translation>All heads of this zone are already connected by pipes (or the zone has no heads).</translation>
    </message>
    <message>
        <source>Żadna głowica planu nie czeka na rury: wszystkie są połączone albo nie należą do sekcji.</source>
        <translation>No head on the plan is waiting for pipes: all are connected or belong to no zone.</translation>
    </message>
    <message>
        <source>W bazie danych nie ma zaworu, który przeniesie wydatek sekcji.</source>
        <translation>The database has no valve that can carry the zone&apos;s flow.</translation>
    </message>
    <message>
        <source>Nie ma miejsca na studzienkę zaworów przy głowicach sekcji %1.</source>
        <translation>There is no room for a valve box near the heads of zone %1.</translation>
    </message>
    <message>
        <source>%1 %2 jest odcięty od zaworu sekcji budynkami albo wodą: nie da się do niego poprowadzić rury.</source>
        <translation>%1 %2 is cut off from the zone valve by buildings or water: no pipe can be routed to it.</translation>
    </message>
    <message>
        <source>Od źródła wody do studzienki zaworów nie da się poprowadzić rury: drogę zamykają budynki albo woda.</source>
        <translation>No pipe can be routed from the water source to the valve box: buildings or water block the way.</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>Projekt nie ma danych klimatu i gleby (Projektowanie &gt; Klimat i gleba).</source>
        <translation>The project has no climate and soil data (Design &gt; Climate and soil).</translation>
    </message>
    <message>
        <source>Miesiąc musi leżeć między 1 a 12.</source>
        <translation>The month must be between 1 and 12.</translation>
    </message>
    <message>
        <source>Tabela klimatu nie ma miesiąca %1.</source>
        <translation>The climate table has no month %1.</translation>
    </message>
    <message>
        <source>Żadna sekcja nie ma zraszaczy nawadniających trawnik lub rabaty.</source>
        <translation>No zone has sprinklers watering lawn or flower beds.</translation>
    </message>
    <message>
        <source>styczeń</source>
        <translation>January</translation>
    </message>
    <message>
        <source>luty</source>
        <translation>February</translation>
    </message>
    <message>
        <source>marzec</source>
        <translation>March</translation>
    </message>
    <message>
        <source>kwiecień</source>
        <translation>April</translation>
    </message>
    <message>
        <source>maj</source>
        <translation>May</translation>
    </message>
    <message>
        <source>czerwiec</source>
        <translation>June</translation>
    </message>
    <message>
        <source>lipiec</source>
        <translation>July</translation>
    </message>
    <message>
        <source>sierpień</source>
        <translation>August</translation>
    </message>
    <message>
        <source>wrzesień</source>
        <translation>September</translation>
    </message>
    <message>
        <source>październik</source>
        <translation>October</translation>
    </message>
    <message>
        <source>listopad</source>
        <translation>November</translation>
    </message>
    <message>
        <source>grudzień</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Pn</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Wt</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Śr</source>
        <translation>We</translation>
    </message>
    <message>
        <source>Cz</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>Pt</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>So</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Nd</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>codziennie</source>
        <translation>daily</translation>
    </message>
    <message>
        <source>Sekcja %1 nie ma zraszaczy.</source>
        <translation>Zone %1 has no heads.</translation>
    </message>
    <message>
        <source>Sekcja %1 nie nawadnia żadnej powierzchni (brak intensywności opadu).</source>
        <translation>Zone %1 waters no area (no precipitation rate).</translation>
    </message>
    <message>
        <source>Deszcz pokrywa potrzeby w tym miesiącu.</source>
        <translation>Rain covers the need this month.</translation>
    </message>
    <message>
        <source>Codzienne podlewanie przekracza wodę łatwo dostępną w strefie korzeni.</source>
        <translation>Watering every day exceeds the readily available water of the root zone.</translation>
    </message>
    <message>
        <source>Gleba przyjmuje wodę zbyt wolno: potrzeba więcej niż 8 cykli; skróć czas lub zmień dysze.</source>
        <translation>The soil takes water too slowly: more than 8 cycles are needed; shorten the run time or change the nozzles.</translation>
    </message>
    <message>
        <source>Podlewanie trwa %1 min i nie mieści się między %2 a %3: zacznij wcześniej, podziel sekcje albo zmniejsz czasy.</source>
        <translation>Watering takes %1 min and does not fit between %2 and %3: start earlier, split the zones or shorten the run times.</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>Uwaga nie znaleziono elementu zestawu w bazie danych w zestawie: %1</source>
        <translation>Warning: a set item was not found in the database, in set: %1</translation>
    </message>
    <message>
        <source>Informacja.</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Plik zestawów połączeniowych &quot;%1&quot; jest uszkodzony. Liczba wczytanych zestawów: %2.</source>
        <translation>The connection set file &quot;%1&quot; is damaged. Sets loaded: %2.</translation>
    </message>
    <message>
        <source>Uwaga !!</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku zestawów połączeniowych &quot;%1&quot;.</source>
        <translation>Cannot save the connection set file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Usunięcie tej sekcji spowoduje zmiany w raportach i przenumerowanie sekcji!</source>
        <translation>Deleting this zone will change the reports and renumber the zones!</translation>
    </message>
    <message>
        <source>Przekroczono wydajność żródła wody</source>
        <translation>Water source capacity exceeded</translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Nie można otworzyć pliku %1</source>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1</source>
        <translation>Cannot read the file %1</translation>
    </message>
    <message>
        <source>Nie znaleziono drukarki. Zainstaluj drukarkę w systemie i spróbuj ponownie.</source>
        <translation>No printer was found. Install a printer in the system and try again.</translation>
    </message>
    <message>
        <source>Błąd drukarki.</source>
        <translation>Printer error.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Nie załadowano pliku z sekcjami.</source>
        <translation>Could not load the zone file.</translation>
    </message>
    <message>
        <source>Błąd krytyczny.</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>Nie załadowano pliku z ustawieniami.</source>
        <translation>Could not load the settings file.</translation>
    </message>
    <message>
        <source>Brak Bazy danych !!!</source>
        <translation>The parts database is missing.</translation>
    </message>
    <message>
        <source>Info!!</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Brak otwartego projektu.</source>
        <translation>No project is open.</translation>
    </message>
</context>
<context>
    <name>Svg</name>
    <message>
        <source>Nie można utworzyć rysunku SVG.</source>
        <translation>Cannot create the SVG drawing.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1.</source>
        <translation>Cannot save file %1.</translation>
    </message>
</context>
<context>
    <name>SystemParameters</name>
    <message>
        <source>Parametry hydrauliczne systemu.</source>
        <translation>System hydraulic parameters.</translation>
    </message>
    <message>
        <source>Parametry żródła wody</source>
        <translation>Water source parameters</translation>
    </message>
    <message>
        <source>Parametry sekcji</source>
        <translation>Zone parameters</translation>
    </message>
    <message>
        <source>Nr sekcji (opis)</source>
        <translation>Zone no. (desc.)</translation>
    </message>
    <message>
        <source>Wydajność [m3/h]</source>
        <translation>Flow [m3/h]</translation>
    </message>
    <message>
        <source>Ilość urządzeń [szt./m]</source>
        <translation>Devices [pcs/m]</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Nieprawidłowe parametry źródła wody.</source>
        <translation>Invalid water source parameters.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Zmieniono parametry źródła wody - proszę ponownie przeprowadzić obliczenia hydrauliczne.</source>
        <translation>The water source parameters have changed - please run the hydraulic calculations again.</translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ciśnienie [atm.]</source>
        <translation>Pressure [atm.]</translation>
    </message>
</context>
<context>
    <name>Terrain</name>
    <message>
        <source>Trawnik</source>
        <translation>Lawn</translation>
    </message>
    <message>
        <source>Żywopłot</source>
        <translation>Hedge</translation>
    </message>
    <message>
        <source>Budynek</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>Nawierzchnia utwardzona</source>
        <translation>Paving</translation>
    </message>
    <message>
        <source>Oczko wodne/basen</source>
        <translation>Pond/pool</translation>
    </message>
    <message>
        <source>Drzewo/Krzew</source>
        <translation>Tree/shrub</translation>
    </message>
    <message>
        <source>Kwiaty</source>
        <translation>Flower beds</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>VoltageDrop</name>
    <message>
        <source>Wybierz przewód elektryczny z rysunku.</source>
        <translation>Select a cable in the drawing.</translation>
    </message>
    <message>
        <source>Info !!!</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>Zoning</name>
    <message>
        <source>W projekcie nie ma źródła wody.</source>
        <translation>The project has no water source.</translation>
    </message>
    <message>
        <source>Udział wydajności źródła musi wynosić od 5 do 100 %.</source>
        <translation>The share of source capacity must be between 5 and 100 %.</translation>
    </message>
    <message>
        <source>Podaj wydajność źródła wody: bez niej nie da się podzielić instalacji na sekcje.</source>
        <translation>Enter the water source capacity: without it the system cannot be divided into zones.</translation>
    </message>
    <message>
        <source>%1 (%2; %3 m) sam potrzebuje %4 m3/h, więcej niż %5 m3/h, które może dać sekcji źródło wody.</source>
        <translation>%1 (%2; %3 m) alone needs %4 m3/h, more than the %5 m3/h the water source can supply to a zone.</translation>
    </message>
    <message>
        <source>Na planie nie ma zraszaczy ani linii kroplujących do podzielenia na sekcje.</source>
        <translation>The plan has no sprinklers or drip lines to divide into zones.</translation>
    </message>
    <message>
        <source>Podział wymaga więcej sekcji, niż może mieć projekt.</source>
        <translation>The division needs more zones than a project can have.</translation>
    </message>
</context>
</TS>
