<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>O programie VERDIMO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektowanie systemów nawadniania ogrodów.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBmpProp</name>
    <message>
        <source>Właściwości wstawiania bitmapy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lokalizuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik bitmapy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>........Nie.wybrano.......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametry skali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skala rysunku:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skaluj na podstawie zaznaczonego odcinka i odległości</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skala z georeferencji obrazu (GeoTIFF, plik world)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wstaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmapa juz jest w projekcje!! Zmienic ja ??</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wszystkie formaty (*.bmp *.png *.jpg *.jpeg *.tif);;Bitmapa (*.bmp);;Bitmapa png(*.png);;Bitmapa jpg(*.jpg);;Bitmapa jpeg(*.jpeg);;Bitmapa tif(*.tif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Georeferencja obrazu daje skalę spoza zakresu: ustaw ją ręcznie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piksel %1 cm (%2), skala rysunku 1:%3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podaj skalę rysunku większą od zera.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDLGFonSettings</name>
    <message>
        <source>Podgląd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia tekstu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wpisz tekst:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czcionka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozmiar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Styl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kursywa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podkreślenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolor tekstu ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zmień</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolor tekstu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDLGRotText</name>
    <message>
        <source>Obróć opis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kąt opisu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kąt [°]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgAddRepSec</name>
    <message>
        <source>Zraszacze statyczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obudowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dysze st.„okrąg” nieregulowane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dysze st.„okrąg” regulowane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dysze st.„prostokąt” nieregulowane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dysze rot.„okrąg” nieregulowane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dysze rot.„okrąg” regulowane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dysze rot.„prostokąt” nieregulowane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacze obrotowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrozraszacze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrozraszacze HADAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podstawa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wkładki zraszające</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dysze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seria RWS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linie kroplujące</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sterowniki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zawory elektromagnetyczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czujniki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opadu deszczu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wilgotności gleby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulatory ciśnienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Studzienki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prostokątne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>okrągłe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Złączki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przewody elektryczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez sekcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj do raportu elementy z bazy danych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podkategoria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtruj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podkategoria:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementy bazy danych:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementy bazy danych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementy dodane do raportu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa elementu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ilość [szt./m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuń element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najpierw wybierz element z listy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgAutoZones</name>
    <message>
        <source>Podziel na sekcje automatycznie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Udział wydajności źródła [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja bierze najwyżej:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Każda sekcja mieści się w tej części wydajności źródła wody, łączy sąsiednie głowice jednego rodzaju (rotory, zraszacze statyczne, mikrozraszacze, nawadnianie kroplowe), a sekcji jest tak mało, jak na to pozwalają te zasady. Obecny podział zostanie zastąpiony.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głowice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wydatek [m³/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcji: %1; wydajność dla sekcji: %2 m³/h.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgCalculator</name>
    <message>
        <source>Kalkulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz średnicę rury:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wpisz przepływ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wpisz długość:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wpisz liczbę wyjść:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spadek ciśnienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prędkość wody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oblicz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij okno</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgClimate</name>
    <message>
        <source>Klimat i gleba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skąd pochodzą dane, np. stacja i okres średnich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Źródło danych:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> m n.p.m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wysokość:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomiar wiatru na wysokości:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szerokość geograficzna:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Średnie miesięczne (puste pole: brak danych; bez temperatur miesiąc się pomija)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T max [°C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T min [°C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wilgotność [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiatr [m/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słońce [h/dobę]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opad [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ETo liczy się metodą FAO-56 Penmana-Monteitha; gdy znane są tylko temperatury, metodą Hargreavesa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Współczynniki roślin KL (ET roślin = KL × ETo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rośliny i gleba sekcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rośliny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chłonność [mm/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woda dostępna [mm/m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korzenie [m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zużycie [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pozostałe sekcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woda i pora podlewania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cena wody i ścieków:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retencja powierzchniowa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podlewanie nie wcześniej niż:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i kończy się przed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wg obszaru pod zraszaczami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To nie jest liczba: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgCoverage</name>
    <message>
        <source>Analiza nawadniania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bok komórki [m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bok komórki [m]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dawka tygodniowa [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dawka tygodniowa [mm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczba nawadniań w tygodniu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczba nawadniań w tygodniu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ciśnienie głowic z sieci rur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głowice połączone rurami ze źródłem pracują przy ciśnieniu, jakie daje im sieć rur; bez tego – przy ciśnieniu źródła</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przelicz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głowice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wydatek [m³/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na teren [m³/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poza teren [m³/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nawadniane [m²]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opad śr. [mm/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min [mm/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maks [mm/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CU [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DU lq [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas [min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powierzchnie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokaż na planie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bok komórki musi wynosić od 0,05 do 5 m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podaj dawkę tygodniową w milimetrach, większą od zera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cały system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powierzchnia do nawadniania (trawnik, kwiaty, drzewa i krzewy, żywopłot, „Inne”): %1 m², w tym bez nawadniania: %2 m² (%3 %). Czas nawadniania na jedno z %4 nawadniań w tygodniu, dla dawki %5 mm, z poprawką na DU lq.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgDesign</name>
    <message>
        <source>Trawnik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kwiaty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drzewa i krzewy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Żywopłot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaprojektuj automatycznie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obszary do nawadniania:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obszary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2, %3 m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Udział wydajności źródła</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> % wydajności źródła</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcje do:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zawór sekcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pierwszy, który przeniesie wydatek sekcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zawór sekcji:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rury do wyboru:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaznacz co najmniej jedną rurę do wyboru.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszaczy: %1, sekcji: %2, zaworów: %3, rura główna %4 m. Kosztorys: %5 zł netto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
%1: CU %2 %, DU lq %3 %, poza obszar %4 % wody%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – poniżej celu (CU 85 %, DU lq 75 %)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgDripType</name>
    <message>
        <source>Zmień typ linii kroplującej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ linii kroplującej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgDxfImport</name>
    <message>
        <source>Importuj plan DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysunek: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warstwy rysunku: zaznacz, które importować, i wybierz, czym są na planie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warstwy rysunku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warstwa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obiekty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rodzaje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na planie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na planie: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jednostki rysunku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z rysunku ($INSUNITS = %1: %2 m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z rysunku (brak: metry)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jednostki rysunku:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrót rysunku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrót rysunku w lewo (przeciwnie do ruchu wskazówek zegara)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrót:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skala rysunku nowego projektu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skala rysunku:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importuj teksty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozmiar rysunku: %1 × %2 m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nie do przeniesienia na plan (pominięte): %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgEditSets</name>
    <message>
        <source>Edycja predefiniowanych zestawów połączeniowych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Złączki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementy bazy danych:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementy bazy danych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj element do zestawu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktualnie edytowany zestaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementy zestawu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj zestaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuń zestaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuń element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwy zestawów wyróżnione symbolem &quot; * &quot; oznaczają zestawy utworzone w programie. Nazwy zestawów bez wyróżnika oznaczają zestawy użyte w projekcie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - ELEMENT NIEDOSTĘPNY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To jest element zestawu używanego w projekcie. Czy na pewno chcesz go usunąć ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pytanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To jest zestaw używany w projekcie. Czy na pewno chcesz go usunąć?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgFillSel</name>
    <message>
        <source>Przypisz/Zmień wypełnienie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rodzaj wypełnienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zmień</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgGetMargins</name>
    <message>
        <source>Ustawienia marginesów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>górny[cm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dolny[cm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prawy[cm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lewy[cm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zachowaj jako domyślne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień (wnd.ini).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgGrid</name>
    <message>
        <source>Ustawienia siatki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyświetlaj siatkę co:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolor siatki:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zmień</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolor siatki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podaj krok siatki większy od zera.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgItemProp</name>
    <message>
        <source>Właściwości</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bez sekcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ilość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[szt./m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proszę wpisać wartość większą od 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgLayout</name>
    <message>
        <source>Dysze zraszające regulowane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dysze zraszające stałe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dysze rotacyjne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dysze pasowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seria dyszy: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korpus zraszacza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dysze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Układ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najlepszy z obu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kwadratowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trójkątny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozmieść zraszacze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozstaw [% zasięgu]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> % zasięgu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozstaw:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ciśnienie pracy [atm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ciśnienie pracy [atm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ciśnienie, które daje tu sieć rur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woda może padać na budynki, nawierzchnie i wodę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podaj ciśnienie pracy w atmosferach, większe od zera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pasami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trójkątny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kwadratowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszaczy: %1, wydatek %2 m³/h, układ %3, rozstaw %4 m. CU %5 %, DU lq %6 %, opad średni %7 mm/h, poza obszar %8 % wody, bez wody %9 % obszaru.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CU %1 % (cel 85 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DU lq %1 % (cel 75 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % wody poza obszarem (cel do 5 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Ta rodzina zraszaczy nie osiąga tu celu: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Dysze pasowe zraszają brzegi pasa słabiej niż środek.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Obszar ma %1 m szerokości: spróbuj rodziny o innym zasięgu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgNetwork</name>
    <message>
        <source>Analiza hydrauliczna sieci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Średnica rur bez typu [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Średnica rur bez typu [mm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przelicz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyniki sekcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głowice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obiekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X [m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y [m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ciśnienie [atm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wydatek [m³/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odcinek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Długość [m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Średnica wewn. [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przepływ [m³/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prędkość [m/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strata [atm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dobierz średnice rur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Średnica rur bez typu musi wynosić od 2 do 1000 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja %1: brak wyników — zob. uwagi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Źródło: %1 atm; potrzebne dla najniżej zasilanej głowicy: %2 atm. Głowice: %3 – %4 atm, różnica %5 % najwyższego (dopuszczalne 20 %). Przepływ sekcji: %6 m³/h; największa prędkość w rurach: %7 m/s (dopuszczalne 1,5 m/s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (bez typu)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgNozzle</name>
    <message>
        <source>Wybierz dyszę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa zraszacza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nr dyszy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz średnicę dyszy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa wkładki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dysza [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametry dyszy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgNozzleParams</name>
    <message>
        <source>Parametry dyszy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kąt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgObjList</name>
    <message>
        <source>Wybierz obiekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obiekty planu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgPipeParams</name>
    <message>
        <source>Parametry rury głównej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametry rur bocznych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wskaż rurę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wskaż zasilane zraszacze/linie kr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wskaż podłączone zraszacze/linie kr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wpisz liczbę wyjść:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz średnicę rury:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oblicz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczba wyjść:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przepływ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Długość:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spadek ciśnienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prędkość wody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wpisz liczbę wyjść od 0 do 100.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgPipeSizing</name>
    <message>
        <source>Dobierz średnice rur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zakres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wszystkie sekcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zakres:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dla każdego odcinka najtańsza rura z bazy danych utrzymująca prędkość wody do 1,5 m/s, potem większe tam, gdzie strata ciśnienia największa, aż głowice sekcji różnią się najwyżej o 20 %. Rura o odcinkach różnych średnic zostaje podzielona.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koszt rur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czego nie da się spełnić</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koszt rur: przed %1 zł, po doborze %2 zł (ceny netto). Zmienianych odcinków: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wszystkie warunki spełnione.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgPlanePos</name>
    <message>
        <source>Pozycja planu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przesunięcie względem OX:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przesunięcie względem OY:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgPriceValue</name>
    <message>
        <source>Ustawienia podatku VAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia mnożnika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartość podatku VAT[%]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mnożnik:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zachowaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podaj stawkę VAT od 0 do 100 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podaj mnożnik większy od zera.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgPrintSetup</name>
    <message>
        <source>Dodatkowe ustawienia wydruku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj w określonej skali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skala wydruku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podaj skalę od 0 do 99999.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgProjProp</name>
    <message>
        <source>Inwestor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obiekt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt nr:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel/fax:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>www:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik z logiem firmy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Właściwości projektu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dane adresowe firmy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przeglądaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz jako domyślne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień (wnd.ini).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik z logiem firmy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmapa (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgProjScale</name>
    <message>
        <source>Podaj skalę rysunku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skala rysunku:   1:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgReduction</name>
    <message>
        <source>Redukcja promienia zraszania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redukcja promienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poziom redukcji:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjdź</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgRoute</name>
    <message>
        <source>Rury do wyboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poprowadź rury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głowice, do których nie prowadzi jeszcze żadna rura, dostają zawór sekcji w studzience przy głowicach od strony źródła wody, rury boczne po najkrótszym drzewie omijającym budynki i wodę oraz rurę główną od źródła; potem program dobiera średnice rur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wszystkie sekcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja %1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zawór sekcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pierwszy, który przeniesie wydatek sekcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Studzienka zaworów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pierwsza z bazy danych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zawór sekcji:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Studzienka zaworów:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rury do wyboru:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poprowadź</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgScale</name>
    <message>
        <source>Skalowanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz 2 punkty na rysunku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaznacz odcinek bazowy na rysunku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odległość pomiędzy punktami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w pikselach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Długość odcinka bazowego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wpisz odległość w metrach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skaluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyliczona skala rysunku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użyj wyliczoną skalę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najpierw zmierz odcinek na rysunku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wpisz odległość w metrach większą od zera.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgSchedule</name>
    <message>
        <source>Harmonogram nawadniania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miesiąc:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klimat i gleba...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rośliny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potrzeba [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opad [mm/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DU lq [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas [min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cykle × min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wsiąkanie [min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woda [m³]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz raport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj raport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eksportuj CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eksportuj PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj program sterownika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ETo %1 mm/dobę (%2), opad efektywny %3 mm. Woda w miesiącu: %4 m³, koszt %5 zł; w sezonie %6 m³, %7 zł.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgSecSel</name>
    <message>
        <source>Podziel system na sekcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj sekcję</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuń sekcję</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podziel na sekcje automatycznie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Zaznacz elementy sekcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametry hydrauliczne systemu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjdź</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolor sekcji %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolor i opis sekcji %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opis sekcji %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgSettings</name>
    <message>
        <source>Podgląd czcionki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tekst 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zmień</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zmień: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferencje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolor punktów
kontrolnych:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogólne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolor tła:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System nawadniający</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolor zasięgów:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolor punktów kontrolnych terenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolor punktów kontrolnych systemu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia opisów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolor opisów:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czcionka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozmiar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Styl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatycznie zapisuj projekt co:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - wyłącza autozapis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grubość lini na wydruku </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zasięgów zraszaczy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kabli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linii kroplujących</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zachowaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień (wnd.ini).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgSourceParams</name>
    <message>
        <source>Parametry źródła wody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ciśnienie robocze (dynamiczne).:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wydajność................................:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieprawidłowe parametry źródła wody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgStaticNozzles</name>
    <message>
        <source>Wybierz dyszę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dysze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgSystemParams</name>
    <message>
        <source>Wykorzystanie źródła</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgTextIn</name>
    <message>
        <source>Podaj nazwę:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgTransform</name>
    <message>
        <source>Transformuj obiekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrót(w stopniach)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrót</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kąt obrotu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skalowanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jednorodne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niejednorodne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skala X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skala Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjdź</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgVoltageDrop</name>
    <message>
        <source>Parametry kabli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wskaż kabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz liczbę żył i przekrój kabla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oblicz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--------------------Wyniki-----------------------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Długość:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spadek napięcia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDxfPreview</name>
    <message>
        <source>Podgląd importu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nic do zaimportowania</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGetPaperSize</name>
    <message>
        <source>Podaj liczbę od 0 do 1000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podaj rozmiar papieru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szerokość[cm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wysokość[cm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Rysuj okrąg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysuj elipsę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysuj prostokąt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysuj obszar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysuj łamaną</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wstaw tekst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wstaw obraz rastrowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wymiaruj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przesuń plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edytuj obiekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaznacz obiekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ponów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podział systemu na sekcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametry hydrauliczne systemu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budynek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nawierzchnia utwardzona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oczko wodne/basen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trawnik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Żywopłot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drzewo/Krzew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kwiaty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nowy projekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz jako</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importuj plan DXF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eksportuj DXF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eksportuj SVG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pogląd wydruku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Właściwości</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Widok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pasek statusu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapa opadu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapa ciśnienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferencje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia siatki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baza elementów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przeglądaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestawy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektowanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozmieść zraszacze w zaznaczonym obszarze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podziel na sekcje automatycznie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poprowadź rury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaprojektuj automatycznie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klimat i gleba...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonogram nawadniania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raporty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceny - mnożnik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceny - podatek VAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kosztorys z podziałem na sekcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj do raportu elementy z bazy danych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otwórz w MS Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz raport elementów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj raport elementów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eksportuj CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eksportuj PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kosztorys zbiorczy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj raport elementów </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informacje o projekcie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj program sterownika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analiza nawadniania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analiza hydrauliczna sieci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;O programie...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysowanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wypełnienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementy systemu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie wstawiono źródła wody !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najpierw wybierz dyszę !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak zestawów połączeniowych. Zestaw tworzy się w oknie &quot;Zestawy&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W bazie danych nie ma elementów tego rodzaju.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gotów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Położenie wskaźnika na planie [m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musisz najpierw stworzyc nowy projekt, albo otworzyc istniejacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info !!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czy chcesz zapisać zmiany w pliku ???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pytanie !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importuj plan DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysunki DXF (*.dxf *.DXF);;Wszystkie pliki (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eksportuj DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysunki DXF (*.dxf);;Wszystkie pliki (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisano rysunek DXF: %1 (obiektów: %2, warstw: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eksportuj SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysunki SVG (*.svg);;Wszystkie pliki (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisano rysunek SVG: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekty (*.prj);;Wszystkie pliki (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd pliku bitmapy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeby wstawic bitmape musi byc otwarty projekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skalę rysunku ustalono z georeferencji obrazu. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musisz najpierw stworzyć projekt, albo otworzyć istniejący</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisano plik: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcji z nowymi rurami: %1, rury boczne %2 m, rura główna %3 m, zaworów: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaznacz na planie trawnik, kwiaty, drzewa i krzewy, żywopłot albo obszar „Inne”, w którym mają stanąć zraszacze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozmieść zraszacze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku zestawów (sets.zdb).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musi być otwarty projekt aby ustawić parametry siatki.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestawienia (*.html);;Wszystkie pliki (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (*.csv);;Wszystkie pliki (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf);;Wszystkie pliki (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainToolBar</name>
    <message>
        <source>Opcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nowy projekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otwórz projekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz projekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj/Opcje drukowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podgląd wydruku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Włącz/Wyłącz siatkę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Włącz/Wyłącz przyciąganie do siatki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Włącz/Wyłącz ORTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powiększ widok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomniejsz widok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powiększenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selektywna edycja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz z listy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybór obiektu z listy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukryj tło</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukryj/Pokaż bitmapę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wypełnienie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Włącz/Wyłącz wypełnienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkty  kontrolne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Włącz/Wyłącz punkty kontrolne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zasięgi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Włącz/Wyłącz zasięgi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opisy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Włącz/Wyłącz opisy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wydatki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Włącz/Wyłącz wydatki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Włącz/Wyłącz mapę opadu (mm/h) na terenie do nawadniania (Ctrl+M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja, której opad pokazuje mapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja opadu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wszystkie sekcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analiza nawadniania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analiza nawadniania: opad, równomierność i czasy pracy sekcji (Ctrl+R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ciśnienie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Włącz/Wyłącz mapę ciśnienia: prędkość wody w rurach i ciśnienie głowic (Ctrl+Shift+M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analiza sieci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analiza hydrauliczna sieci: ciśnienie głowic, przepływ i prędkość w rurach, dobór średnic (Ctrl+H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analiza hydrauliczna sieci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPPrevTool</name>
    <message>
        <source>Podgląd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powiększ widok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomniejsz widok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powiększenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skala:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustal skalę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmienia skalę rysunku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj wypełnienie trawnika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj podkład</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj siatkę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legenda i zestawienie urządzeń na arkuszu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podziałka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podziałka liniowa w metrach; przeciągnij ją na podglądzie, aby przesunąć</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Północ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strzałka północy; przeciągnij ją na podglądzie, aby przesunąć</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kierunek północy: stopnie w prawo od góry arkusza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kierunek północy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podziel na arkusze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan większy od arkusza w tej skali drukuje się na kilku arkuszach z liniami podziału</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arkusz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokazany arkusz podzielonego planu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Układ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poziomo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pionowo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pozycja planu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marginesy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj/Opcje drukowania</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlovSysToolbar</name>
    <message>
        <source>Paleta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Źródło wody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wstaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wstaw źródło wody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacze statyczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korpus zraszacza statycznego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybrana dysza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz dyszę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wstaw zraszacz statyczny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Zraszacze obrotowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacz obrotowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dysza zraszacza obrotowego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dysze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dysze zraszacza obrotowego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmień dyszę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wstaw zraszacz obrotowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrozraszacze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrozraszacz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wstaw mikrozraszacz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrozraszacze HADAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wkładka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dysza wkładki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dysze wkładki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wstaw mikrozraszacz HADAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seria RWS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wstaw RWS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linie kroplujące</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linia kroplująca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wstaw linię kroplującą</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmień typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmień typ linii kroplującej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametry rury głównej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametry rur bocznych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalkulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysuj rurę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestawy połączeniowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestaw połączeniowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wstaw zestaw połączeniowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Studzienki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Studzienka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wstaw studzienkę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zawory elektromagnetyczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zawór elektromagnetyczny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wstaw zawór</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sterowniki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sterownik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wstaw sterownik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czujniki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czujnik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wstaw czujnik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametry kabli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysuj kabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPrintPrevWnd</name>
    <message>
        <source>Podglad wydruku</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPrintViewFrame</name>
    <message>
        <source>Dowolny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pogląd wydruku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gotów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legenda nie mieści się obok planu: drukuje się na osobnym arkuszu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan nie mieści się na arkuszu w skali 1:%1: można go podzielić na %2 arkuszy (Podziel na arkusze).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan podzielony na %1 arkuszy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj projekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powrót do projektu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozmiar papieru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Układ papieru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poziomo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pionowo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pozycja planu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustal pozycję</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marginesy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustaw marginesy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodatkowe ustawienia wydruku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podaj skalę od 1 do 99999.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProjWnd</name>
    <message>
        <source>Obróć opis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukryj/Pokaż opis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopiuj...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuń obiekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmien parametry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapamiętaj zakres zraszania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redukuj promień zraszania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transformuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przypisz/Zmień rodzaj wypełnienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozmieść zraszacze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wklej..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyczyść schowek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opad: wszystkie sekcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opad: sekcja %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CScheduleChart</name>
    <message>
        <source>Zużycie wody w miesiącach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woda w miesiącu [m³]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Climate</name>
    <message>
        <source>Szerokość geograficzna musi leżeć między -90° a 90°.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wysokość nad poziomem morza musi leżeć między -500 a 9000 m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wysokość pomiaru wiatru musi leżeć między 0,5 a 100 m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podaj obie temperatury miesiąca albo żadną (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatura minimalna jest wyższa od maksymalnej (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatura poza zakresem -60..60 °C (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wilgotność względna musi leżeć między 0 a 100 % (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prędkość wiatru musi leżeć między 0 a 100 m/s (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usłonecznienie musi leżeć między 0 a 24 h na dobę (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opad miesięczny musi leżeć między 0 a 2000 mm (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabela klimatu nie ma żadnego miesiąca z temperaturami.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Współczynnik roślin musi leżeć między 0 a 1,5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cena wody nie może być ujemna.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retencja powierzchniowa musi leżeć między 0 a 50 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chłonność gleby musi być większa od zera (sekcja %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chłonność gleby musi być większa od zera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woda dostępna w glebie musi leżeć między 0 a 500 mm/m (sekcja %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woda dostępna w glebie musi leżeć między 0 a 500 mm/m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głębokość korzeni musi leżeć między 0,02 a 3 m (sekcja %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Głębokość korzeni musi leżeć między 0,02 a 3 m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dopuszczalne zużycie wody musi leżeć między 0 a 100 % (sekcja %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dopuszczalne zużycie wody musi leżeć między 0 a 100 %.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Coverage</name>
    <message>
        <source>Bok komórki musi wynosić od 0,05 do 5 m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skala rysunku jest nieprawidłowa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan jest zbyt duży dla tej wielkości komórki; wybierz większą komórkę.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataBaseViewWindow</name>
    <message>
        <source>Wpisz nazwę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacz obrotowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sterownik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Złączka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zawór elektromagnetyczny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacz statyczny - obudowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacz statyczny - Dysza statyczna „okrąg” nieregulowana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacz statyczny - Dysza statyczna „okrąg” regulowana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacz statyczny - Dysza statyczna „prostokąt” nieregulowana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacz statyczny - Dysza rotacyjna „okrąg” nieregulowana </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacz statyczny - Dysza rotacyjna „okrąg” regulowana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacz statyczny - Dysza rotacyjna „prostokąt” nieregulowana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seria RWS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrozraszacz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrozraszacz HADAR - podstawa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrozraszacz HADAR - wkładka zraszająca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrozraszacz HADAR - dysza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linia kroplująca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulator ciśnienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Studzienka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czujnik opadu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czujnik wilgotności</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przewód elektryczn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pytanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacze statyczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obudowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dysze st.„okrąg” nieregulowane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dysze st.„okrąg” regulowane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dysze st.„prostokąt” nieregulowane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dysze rot.„okrąg” nieregulowane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dysze rot.„okrąg” regulowane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dysze rot.„prostokąt” nieregulowane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacze obrotowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrozraszacze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrozraszacze HADAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podstawa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wkładki zraszające</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dysze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linie kroplujące</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sterowniki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zawory elektromagnetyczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czujniki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opadu deszczu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wilgotności gleby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulatory ciśnienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Studzienki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prostokątne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>okrągłe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Złączki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przewody elektryczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edycja ceny końcowej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cena KORVEX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cena KORVEX x mnożnik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cena końcowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uwaga: jesli pole &quot;Cena końcowa&quot; jest puste, wartość z pola &quot;Cena KORVEX x mnożnik&quot; jest ceną końcową.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zachowaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zdj./ryc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przyłącze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sektorowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pełnoobrotowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ilość dysz nie może przekraczać 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czy napewno chcesz skasować dane ostatniej dyszy ???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szczegóły....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ciśnienie min [atm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ciśnienie max [atm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przepływ max [m3/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prąd rozruchowy [A]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prąd podtrzymania [A]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napięcie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Średnica wewnętrzna [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wysokość wynurzenia [cm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Średnica zewnętrzna [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grubość ścianki [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Długość zwoju [m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wydatek emitera [l/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozstaw emiterów [cm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maks. długość odcinka [m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ emitera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zalecane ciśnienie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Średnica przyłącza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zakres przepływu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zakres ciśnienia wyjściowego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gęstość siatki [mesh]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wysokość [cm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szerokość u góry [cm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szerokość u dołu [cm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Długość u góry [cm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Długość u dołu [cm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Średnica u góry [cm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Średnica u dołu [cm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okrągła (jeśli zaznaczone)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czy napewno chcesz skasować ostatni element ???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulacja płynna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulacja skokowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zasilanie bateryjne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zasilanie sieciowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kąt [°]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Średnica [cm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiwum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkty pracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer kat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Producent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cena detaliczna netto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cena końcowa: kliknij, aby ją zmienić</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cena końcowa [PLN]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametry pracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nr dyszy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiersze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, punkt %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P, pas %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WxL, pas %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q, pas %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Położenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dłuższy bok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krótszy bok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Środek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lewy róg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prawy róg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementy składowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element składowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr katalogowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cena KORVEX x mnożnik [PLN]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edytuj cenę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cechy i funkcje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zawór główny/pompa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wg dni tygodnia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cyklicznie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Możliwość podłączenia sensora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obudowa wodoszczelna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zasilanie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczba sekcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ilość programów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczba startów w programie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programowanie zaworów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przerwa cyklu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas pracy zaworu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przeglądanie bazy danych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtruj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podkategoria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podkategoria:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szukaj:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nazwa lub numer katalogowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwy elementów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info Bazy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rodzaje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataBase Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wersja Bazy....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor...............</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opis.................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <source>Wybierz na planie obszary, które mają być nawadniane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tego obszaru nie ma na planie.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dxf</name>
    <message>
        <source>Plik jest pusty: nie zawiera rysunku DXF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To jest binarny plik DXF. Zapisz rysunek w programie CAD jako DXF tekstowy (ASCII) i zaimportuj go ponownie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To nie jest plik DXF: nie ma w nim sekcji rysunku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać pliku DXF: plik jest uszkodzony albo to nie jest rysunek DXF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysunek nie zawiera niczego, co można zaimportować (pominięto: %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysunek nie zawiera niczego, co można zaimportować.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik jest za duży na plan terenu (więcej niż 512 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać rysunku DXF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niemożliwe współrzędne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obiekty arkusza (paper space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uszkodzone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaimportowano najwięcej, ile można za jednym razem: %1 obiektów; reszta rysunku została pominięta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pominięto obiekty, których nie da się przenieść na plan: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uproszczono w granicach 1 cm obrysów i linii o ponad 9990 wierzchołkach: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podzielono na części obrysów i linii, które nadal miały za dużo wierzchołków: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysunek w tych jednostkach miałby %1: to nie jest plan terenu. Sprawdź jednostki rysunku albo usuń z niego obiekty leżące daleko od działki.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysunek jest za duży na plan w skali 1:%1. Wybierz mniejszą skalę rysunku (większy mianownik).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaimportowano: obszary %1, koła %2, elipsy %3, linie %4, teksty %5.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>Ten element jest niedostępny. Proszę użyć zamiennika z aktualnej bazy danych.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informacja.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przekroczono wydajność żródła wody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>przeciągajac myszką rysuj obiekt na planie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>naciśnij prawy myszy by zakończyć</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klikając na plan ustal pozycje obiektu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lewym przyciskiem określ 3 punkty na planie na których mają się opierać linie wym.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zaznacz obiekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>przeciągnij żądany punkt kontrolny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gotów</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Georef</name>
    <message>
        <source>Rozmiar piksela przeliczono ze stopni na metry na szerokości obrazu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik nie podaje układu współrzędnych: jednostki przyjęto jako metry.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Skala rysunku projektu jest niepoprawna.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacze rozmieszcza się na trawniku, kwiatach, drzewach i krzewach, żywopłocie albo „Inne”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten kształt nie obejmuje żadnego obszaru.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obszar przecina sam siebie: popraw jego obrys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obszar jest za mały na jakikolwiek zraszacz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz z bazy danych korpus zraszacza obrotowego albo statycznego.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podaj ciśnienie pracy zraszaczy (albo ciśnienie źródła wody).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozstaw musi wynosić od 0,3 do 1,2 zasięgu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten korpus nie ma w bazie danych dysz z wydatkiem i zasięgiem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybrana dysza nie pasuje do korpusu zraszacza statycznego.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybrana dysza nie ma w bazie danych wydatku i zasięgu przy tym ciśnieniu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W bazie danych nie ma dysz tego rodzaju z wydatkiem i zasięgiem przy tym ciśnieniu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budynki, nawierzchnie i woda narysowane na obszarze zakrywają go całego.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W tym obszarze nie da się rozmieścić zraszaczy tego korpusu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W tym obszarze nie da się rozmieścić zraszaczy z dyszami tego rodzaju.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBoxSink</name>
    <message>
        <source>Tak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Obiekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ rury „%1” ma niedopuszczalną średnicę wewnętrzną %2 mm; rurę %3 pominięto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rura %1 nie ma typu: przyjęto średnicę wewnętrzną %2 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skala rysunku projektu jest niepoprawna.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Średnica przyjmowana dla rur bez typu musi leżeć między 2 a 1000 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W projekcie nie ma źródła wody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 nie leży na żadnej rurze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Źródło wody %1 nie leży na żadnej rurze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 nie należy do żadnej sekcji.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rura %1 nie jest połączona ze źródłem wody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 leży na rurze niepołączonej ze źródłem wody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 nie dostaje wody: Sekcja %3 nie jest z nim połączona przez swój zawór.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 nie ma w katalogu wydajności dla tego ciśnienia; pominięto go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja %1 nie ma odbiorników podłączonych do sieci.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się obliczyć sieci: Sekcja %1 — obliczenia nie zbiegły się.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: ciśnienie %3 atm jest niższe od najniższego w tabeli dyszy (%4 atm).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Różnica ciśnień głowic w sekcji %1 wynosi %2 % najwyższego (dopuszczalne 20 %).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przepływ sekcji %1 (%2 m3/h) przekracza wydajność źródła wody (%3 m3/h).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prędkość wody %1 m/s w rurze %2 przekracza 1,5 m/s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W bazie danych nie ma rur do wyboru.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Żadna rura z bazy danych nie utrzyma w sekcji %1 prędkości wody do %2 m/s: zostaje %3 m/s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Różnica ciśnień głowic w sekcji %1 zostaje %2 % najwyższego: sekcja jest za długa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Źródło wody jest za słabe dla sekcji %1: potrzeba %2 atm.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NozzleCurve</name>
    <message>
        <source>Krzywa dyszy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Objects</name>
    <message>
        <source>Kabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestaw: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rurociag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametry dyszy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zawór (źródło wody)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zawór</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To jedyne źródło wody w systemie. Nie można go usunąć.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sterownik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wylacznik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wstawiony Tekst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linie wymiarujące</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa Objektu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa Obiektu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PipeCalculator</name>
    <message>
        <source>Przekroczono wydajność żródła wody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musi byc zaznaczony przynajmniej jeden zraszacz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rurociag nie zostal wybrany z rysunku</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Błąd drukarki.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan w skali %1 zająłby ponad %2 arkuszy. Wybierz mniejszą skalę wydruku lub większy papier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan w skali %1 zajmie %2 arkuszy. Czy podzielić go na tyle arkuszy?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pytanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aby właczyć opcje wydruku należy otworzyć projekt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>Nie znaleziono w bazie danych użytego w projekcie elementu.Prosze sprawdzić wersję bazy danych.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik projektu jest uszkodzony.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niewłaściwa wersja pliku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otwierasz projekt z poprzedniej wersji programu. Proszę uzupełnić informacje we &quot;Właściwościach projektu&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dane klimatu i gleby w pliku są uszkodzone; projekt otwarto bez nich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia legendy arkusza w pliku są uszkodzone; projekt otwarto bez nich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie znaleziono pliku obrazu tła; projekt zapisano bez niego.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>Sekcja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEGENDA I ZESTAWIENIE URZĄDZEŃ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arkusz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arkusz %1 z %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan arkuszy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inwestor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obiekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proj. nr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLAN INSTALACJI NAWADNIAJĄCEJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;B&gt;Parametry źródła wody&lt;/B&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ciśnienie [atm.]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wydajność [m&lt;sup&gt;3&lt;/sup&gt;/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ilość urządzeń &lt;br&gt; [szt./m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;B&gt;Parametry sekcji&lt;/B&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr sekcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opis sekcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolor linii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wydatek &lt;br&gt; [m&lt;sup&gt;3&lt;/sup&gt;/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;B&gt;Zestawy połączeniowe użyte w projekcie&lt;/B&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa zestawu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementy składowe zestawu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;B&gt;Analiza nawadniania&lt;/B&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powierzchnia nawadniana &lt;br&gt; [m&lt;sup&gt;2&lt;/sup&gt;]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opad średni &lt;br&gt; [mm/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opad min. - maks. &lt;br&gt; [mm/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CU &lt;br&gt; [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DU&lt;sub&gt;lq&lt;/sub&gt; &lt;br&gt; [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poza terenem &lt;br&gt; [m&lt;sup&gt;3&lt;/sup&gt;/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas nawadniania &lt;br&gt; [min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cały system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Powierzchnia do nawadniania: %1 m&lt;sup&gt;2&lt;/sup&gt;, w tym bez nawadniania: %2 m&lt;sup&gt;2&lt;/sup&gt; (%3 %). Czas nawadniania dla dawki 25 mm tygodniowo w 3 nawadnianiach, z poprawką na DU&lt;sub&gt;lq&lt;/sub&gt;.&lt;/p&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;B&gt;Hydraulika sieci&lt;/B&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przepływ &lt;br&gt; [m&lt;sup&gt;3&lt;/sup&gt;/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ciśnienie głowic min. - maks. &lt;br&gt; [atm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Różnica ciśnień &lt;br&gt; [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prędkość maks. &lt;br&gt; [m/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potrzebne ciśnienie źródła &lt;br&gt; [atm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Ciśnienia i przepływy sekcji nawadnianych pojedynczo, straty tarcia wg Hazena–Williamsa (C = 135); dopuszczalna różnica ciśnień głowic 20 %, prędkość wody do 1,5 m/s.&lt;/p&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INFORMACJE O PROJEKCIE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się zapisać raportu w pliku %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musisz najpierw stworzyc projekt, albo otworzyc istniejacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info !!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się zachować ustawienia w konfiguracji użytkownika.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inwestor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obiekt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt nr:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ilość  [szt./m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cena netto [PLN]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartość netto [PLN]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr kat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa elementu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>szt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Całkowity koszt instalacji netto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Całkowity koszt instalacji brutto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor projektu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HARMONOGRAM NAWADNIANIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klimat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Źródło danych: %1; szerokość %2°, wysokość %3 m n.p.m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miesiąc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T max [°C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T min [°C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wilgotność [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiatr [m/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słońce [h/d]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opad [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opad efektywny [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ETo [mm/d]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:10px&quot;&gt;ETo metodą FAO-56 Penman-Monteith; (H) metodą Hargreavesa, gdy znane są tylko temperatury. Opad efektywny wg wzoru FAO/AGLW. Potrzeba = współczynnik roślin × ETo × dni − opad efektywny.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rośliny (KL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potrzeba [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opad zraszaczy [mm/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DU lq [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas [min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cykle × min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wsiąkanie [min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woda [m&lt;sup&gt;3&lt;/sup&gt;]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koszt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Razem&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sezon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woda w sezonie [m&lt;sup&gt;3&lt;/sup&gt;]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cena wody [zł/m&lt;sup&gt;3&lt;/sup&gt;]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koszt wody w sezonie [zł]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGRAM STEROWNIKA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miesiąc: &lt;b&gt;%1&lt;/b&gt;; podlewanie kończy się o %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dni podlewania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Godziny startu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas programu [min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacje (sekcje)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas na start [min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Razem [min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:10px&quot;&gt;Każdy start programu uruchamia kolejno jego stacje na podany czas; kilka startów dzieli podlewanie na cykle z przerwą na wsiąkanie.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacze statyczne - obudowy </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacze statyczne - Dysze statyczne „okrąg” nieregulowane </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacze statyczne - Dysze statyczne „okrąg” regulowane </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacze statyczne - Dysze statyczne „prostokąt” nieregulowane </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacze statyczne - Dysze rotacyjne „okrąg” nieregulowane </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacze statyczne - Dysze rotacyjne „okrąg” regulowane </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacze statyczne - Dysze rotacyjne „prostokąt” nieregulowane </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacze obrotowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrozraszacze </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrozraszacze HADAR - podstawy </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrozraszacze HADAR - wkładki zraszające </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrozraszacze HADAR - dysze </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seria RWS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linie kroplujące </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sterowniki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zawory elektromagnetyczne </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czujniki opadu deszczu </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czujniki wilgotności gleby </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtry </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulatory ciśnienia </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Studzienki </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Złączki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przewody elektryczne </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inne </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KOSZTORYS Z PODZIAŁEM NA SEKCJE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;B&gt;Pozostałe elementy&lt;/B&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KOSZTORYS ZBIORCZY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linie kroplujące</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wkładki zraszające</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czujniki wilgotności gleby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulatory ciśnienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zraszacze statyczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dysze do zraszaczy statycznych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrozraszacze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podstawa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dysze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zawory elektromagnetyczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czujniki opadu deszczu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Studzienki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przewody elektryczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inne</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Routing</name>
    <message>
        <source>Skala rysunku projektu jest niepoprawna.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W projekcie nie ma źródła wody: wstaw je, zanim poprowadzisz rury.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Źródło wody leży poza planem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W bazie danych nie ma rur z podaną średnicą wewnętrzną.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybrany element bazy danych nie jest zaworem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt nie ma takiej sekcji.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wszystkie głowice tej sekcji są już połączone rurami (albo sekcja nie ma głowic).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Żadna głowica planu nie czeka na rury: wszystkie są połączone albo nie należą do sekcji.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W bazie danych nie ma zaworu, który przeniesie wydatek sekcji.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie ma miejsca na studzienkę zaworów przy głowicach sekcji %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 jest odcięty od zaworu sekcji budynkami albo wodą: nie da się do niego poprowadzić rury.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Od źródła wody do studzienki zaworów nie da się poprowadzić rury: drogę zamykają budynki albo woda.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>Projekt nie ma danych klimatu i gleby (Projektowanie &gt; Klimat i gleba).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miesiąc musi leżeć między 1 a 12.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabela klimatu nie ma miesiąca %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Żadna sekcja nie ma zraszaczy nawadniających trawnik lub rabaty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>Uwaga nie znaleziono elementu zestawu w bazie danych w zestawie: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informacja.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik zestawów połączeniowych &quot;%1&quot; jest uszkodzony. Liczba wczytanych zestawów: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uwaga !!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku zestawów połączeniowych &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usunięcie tej sekcji spowoduje zmiany w raportach i przenumerowanie sekcji!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przekroczono wydajność żródła wody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Nie załadowano pliku z sekcjami.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd krytyczny.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie załadowano pliku z ustawieniami.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak Bazy danych !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak otwartego projektu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Svg</name>
    <message>
        <source>Nie można utworzyć rysunku SVG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemParameters</name>
    <message>
        <source>Parametry hydrauliczne systemu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametry żródła wody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametry sekcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr sekcji (opis)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wydajność [m3/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ilość urządzeń [szt./m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieprawidłowe parametry źródła wody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmieniono parametry źródła wody - proszę ponownie przeprowadzić obliczenia hydrauliczne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ciśnienie [atm.]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Terrain</name>
    <message>
        <source>Trawnik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Żywopłot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budynek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nawierzchnia utwardzona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oczko wodne/basen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drzewo/Krzew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kwiaty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inne</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoltageDrop</name>
    <message>
        <source>Wybierz przewód elektryczny z rysunku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info !!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zoning</name>
    <message>
        <source>W projekcie nie ma źródła wody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Udział wydajności źródła musi wynosić od 5 do 100 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podaj wydajność źródła wody: bez niej nie da się podzielić instalacji na sekcje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2; %3 m) sam potrzebuje %4 m3/h, więcej niż %5 m3/h, które może dać sekcji źródło wody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na planie nie ma zraszaczy ani linii kroplujących do podzielenia na sekcje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podział wymaga więcej sekcji, niż może mieć projekt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
