<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT" sourcelanguage="en">
<context>
    <name>LMCCommandLineParser</name>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="22"/>
        <source>Image Viewer</source>
        <translation>Vaizdų žiūryklė</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="23"/>
        <source>[filename]</source>
        <translation>[failo_vardas]</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="23"/>
        <source>Image file to open.</source>
        <translation>Atvertinas vaizdo failas.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="27"/>
        <source>Make Lumento ask for a new file.</source>
        <translation>Priversti Lumento paprašyti naujo failo.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="28"/>
        <source>Shows Lumento from system tray.</source>
        <translation>Parodo Lumento iš sistemos dėklo.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="29"/>
        <source>Hides Lumento to system tray.</source>
        <translation>Paslepia Lumento į sistemos dėklą.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="30"/>
        <source>Quit Lumento.</source>
        <translation>Baigti Lumento darbą.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="31"/>
        <source>Show/Hide Lumento.</source>
        <translation>Rodyti / slėpti Lumento.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="32"/>
        <source>Enable system tray icon.</source>
        <translation>Įjungti sistemos dėklo piktogramą.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="33"/>
        <source>Disable system tray icon.</source>
        <translation>Išjungti sistemos dėklo piktogramą.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="34"/>
        <source>Start Lumento hidden to the system tray.</source>
        <translation>Paleisti Lumento paslėptą sistemos dėkle.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="35"/>
        <source>Simulate a shortcut sequence</source>
        <translation>Imituoti sparčiųjų klavišų seką</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="36"/>
        <source>Change setting to specified value.</source>
        <translation>Pakeisti nustatymą į nurodytą reikšmę.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="36"/>
        <source>settingname:value</source>
        <translation>nustatymo_vardas:reikšmė</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="37"/>
        <source>Switch on debug messages.</source>
        <translation>Įjungti derinimo pranešimus.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="38"/>
        <source>Switch off debug messages.</source>
        <translation>Išjungti derinimo pranešimus.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="39"/>
        <source>Export configuration to given filename.</source>
        <translation>Eksportuoti konfigūraciją į nurodytą failą.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="39"/>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="40"/>
        <source>filename</source>
        <translation>failo_vardas</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="40"/>
        <source>Import configuration from given filename.</source>
        <translation>Importuoti konfigūraciją iš nurodyto failo.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="41"/>
        <source>Check the configuration and correct any detected issues.</source>
        <translation>Patikrinti konfigūraciją ir ištaisyti aptiktas problemas.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="42"/>
        <source>Reset default configuration.</source>
        <translation>Atkurti numatytąją konfigūraciją.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="43"/>
        <source>Show configuration overview.</source>
        <translation>Rodyti konfigūracijos apžvalgą.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="44"/>
        <source>Launch with modern interface.</source>
        <translation>Paleisti su modernia sąsaja.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="45"/>
        <source>Launch with integrated interface.</source>
        <translation>Paleisti su integruota sąsaja.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="46"/>
        <source>Show the startup wizard.</source>
        <translation>Rodyti paleisties vediklį.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="47"/>
        <source>Do not show the startup wizard.</source>
        <translation>Nerodyti paleisties vediklio.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="48"/>
        <source>Install specified extension.</source>
        <translation>Įdiegti nurodytą plėtinį.</translation>
    </message>
</context>
<context>
    <name>LMCNotifyCPP</name>
    <message>
        <location filename="../cplusplus/header/lmc_notifycpp.h" line="75"/>
        <source>Problems at start</source>
        <translation>Paleisties problemos</translation>
    </message>
</context>
<context>
    <name>LMCScriptsFileManagement</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="560"/>
        <source>Unknown action</source>
        <translation>Nežinomas veiksmas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="570"/>
        <source>File with original filename exists already</source>
        <comment>filemanagement</comment>
        <translation>Failas su pradiniu vardu jau yra</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="576"/>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="581"/>
        <source>Failed to recover file</source>
        <translation>Nepavyko atkurti failo</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="590"/>
        <source>File restored from Trash</source>
        <comment>filemanagement</comment>
        <translation>Failas atkurtas iš šiukšlinės</translation>
    </message>
</context>
<context>
    <name>LMCScriptsImages</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsimages.cpp" line="403"/>
        <source>Frame %1 could not be read: %2</source>
        <translation>Nepavyko nuskaityti kadro %1: %2</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsimages.cpp" line="411"/>
        <source>Save</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsimages.cpp" line="418"/>
        <source>The file %1 could not be written: %2</source>
        <translation>Nepavyko įrašyti failo %1: %2</translation>
    </message>
</context>
<context>
    <name>LMCScriptsMetaData</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="191"/>
        <source>yes</source>
        <translation>taip</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="192"/>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="193"/>
        <source>compulsory flash mode</source>
        <translation>priverstinis blykstės režimas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="194"/>
        <source>auto mode</source>
        <translation>automatinis režimas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="195"/>
        <source>red-eye reduction mode</source>
        <translation>raudonų akių mažinimo režimas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="196"/>
        <source>return light detected</source>
        <translation>atspindėta šviesa aptikta</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="197"/>
        <source>return light not detected</source>
        <translation>atspindėta šviesa neaptikta</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="208"/>
        <source>strobe return light not detected</source>
        <translation>blykstės atspindėta šviesa neaptikta</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="210"/>
        <source>strobe return light detected</source>
        <translation>blykstės atspindėta šviesa aptikta</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="228"/>
        <source>No flash function</source>
        <translation>Nėra blykstės funkcijos</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="248"/>
        <source>Invalid flash</source>
        <translation>Netinkama blykstė</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="258"/>
        <source>Standard</source>
        <translation>Standartinis</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="260"/>
        <source>Landscape</source>
        <translation>Peizažas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="262"/>
        <source>Portrait</source>
        <translation>Portretas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="264"/>
        <source>Night Scene</source>
        <translation>Naktinė scena</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="265"/>
        <source>Invalid Scene Type</source>
        <translation>Netinkamas scenos tipas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="288"/>
        <source>Unknown</source>
        <translation>Nežinoma</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="290"/>
        <source>Daylight</source>
        <translation>Dienos šviesa</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="292"/>
        <source>Fluorescent</source>
        <translation>Fluorescencinė</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="294"/>
        <source>Tungsten (incandescent light)</source>
        <translation>Volframas (kaitrinė lempa)</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="296"/>
        <source>Flash</source>
        <translation>Blykstė</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="298"/>
        <source>Fine weather</source>
        <translation>Giedra</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="300"/>
        <source>Cloudy Weather</source>
        <translation>Debesuota</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="302"/>
        <source>Shade</source>
        <translation>Šešėlis</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="304"/>
        <source>Daylight fluorescent</source>
        <translation>Dienos šviesos fluorescencinė</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="306"/>
        <source>Day white fluorescent</source>
        <translation>Dienos baltumo fluorescencinė</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="308"/>
        <source>Cool white fluorescent</source>
        <translation>Šaltai balta fluorescencinė</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="310"/>
        <source>White fluorescent</source>
        <translation>Balta fluorescencinė</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="312"/>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="314"/>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="316"/>
        <source>Standard light</source>
        <translation>Standartinė šviesa</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="328"/>
        <source>Other light source</source>
        <translation>Kitas šviesos šaltinis</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="330"/>
        <source>Invalid light source</source>
        <translation>Netinkamas šviesos šaltinis</translation>
    </message>
</context>
<context>
    <name>LMCScriptsOther</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="52"/>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="74"/>
        <source>Printing failed</source>
        <translation>Spausdinti nepavyko</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="53"/>
        <source>The image could not be loaded: %1</source>
        <translation>Nepavyko įkelti vaizdo: %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="61"/>
        <source>Print</source>
        <translation>Spausdinti</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="75"/>
        <source>The image could not be printed: %1</source>
        <translation>Nepavyko išspausdinti vaizdo: %1</translation>
    </message>
</context>
<context>
    <name>LMCScriptsShortcuts</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="71"/>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="72"/>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="73"/>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="74"/>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="75"/>
        <source>Keypad</source>
        <translation>Skaitmenų kl.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="76"/>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="77"/>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="78"/>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="79"/>
        <source>Right</source>
        <translation>Dešinėn</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="80"/>
        <source>Left</source>
        <translation>Kairėn</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="81"/>
        <source>Up</source>
        <translation>Aukštyn</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="82"/>
        <source>Down</source>
        <translation>Žemyn</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="83"/>
        <source>Space</source>
        <translation>Tarpas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="84"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="85"/>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="86"/>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="87"/>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="88"/>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="89"/>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="90"/>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="91"/>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="93"/>
        <source>Left Button</source>
        <translation>Kairysis mygtukas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="94"/>
        <source>Right Button</source>
        <translation>Dešinysis mygtukas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="95"/>
        <source>Middle Button</source>
        <translation>Vidurinis mygtukas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="96"/>
        <source>Back Button</source>
        <translation>Mygtukas „Atgal“</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="97"/>
        <source>Forward Button</source>
        <translation>Mygtukas „Pirmyn“</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="98"/>
        <source>Task Button</source>
        <translation>Užduočių mygtukas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="99"/>
        <source>Button #7</source>
        <translation>Mygtukas Nr. 7</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="100"/>
        <source>Button #8</source>
        <translation>Mygtukas Nr. 8</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="101"/>
        <source>Button #9</source>
        <translation>Mygtukas Nr. 9</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="102"/>
        <source>Button #10</source>
        <translation>Mygtukas Nr. 10</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="103"/>
        <source>Double Click</source>
        <translation>Dvigubas spustelėjimas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="104"/>
        <source>Wheel Up</source>
        <translation>Ratukas aukštyn</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="105"/>
        <source>Wheel Down</source>
        <translation>Ratukas žemyn</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="106"/>
        <source>Wheel Left</source>
        <translation>Ratukas kairėn</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="107"/>
        <source>Wheel Right</source>
        <translation>Ratukas dešinėn</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="108"/>
        <source>East</source>
        <translation>Rytai</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="109"/>
        <source>South</source>
        <translation>Pietūs</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="110"/>
        <source>West</source>
        <translation>Vakarai</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="111"/>
        <source>North</source>
        <translation>Šiaurė</translation>
    </message>
</context>
<context>
    <name>LMCStartup</name>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="80"/>
        <source>SQLite error</source>
        <translation>SQLite klaida</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="81"/>
        <source>You seem to be missing the SQLite driver for Qt. This is needed though for a few different things, like reading and writing the settings. Without it, Lumento cannot function!</source>
        <translation>Panašu, kad trūksta Qt skirtos SQLite tvarkyklės. Ji reikalinga keliems dalykams, pavyzdžiui, nustatymams skaityti ir rašyti. Be jos Lumento negali veikti!</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="211"/>
        <source>Settings database damaged</source>
        <translation>Nustatymų duomenų bazė sugadinta</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="212"/>
        <source>The default settings are in use: the settings database could not be used (%1). The damaged file was kept as %2.</source>
        <translation>Naudojami numatytieji nustatymai: nepavyko naudoti nustatymų duomenų bazės (%1). Sugadintas failas išsaugotas kaip %2.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="217"/>
        <source>Shortcuts database damaged</source>
        <translation>Sparčiųjų klavišų duomenų bazė sugadinta</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="218"/>
        <source>The default shortcuts are in use: the shortcuts database could not be used (%1). The damaged file was kept as %2.</source>
        <translation>Naudojami numatytieji spartieji klavišai: nepavyko naudoti sparčiųjų klavišų duomenų bazės (%1). Sugadintas failas išsaugotas kaip %2.</translation>
    </message>
</context>
<context>
    <name>LMCStartupPath</name>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="22"/>
        <source>No permission to read the file %1</source>
        <translation>Nėra leidimo skaityti failo %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="41"/>
        <source>The format of the file %1 is switched off in the settings</source>
        <translation>Failo %1 formatas išjungtas nustatymuose</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="42"/>
        <source>The format of the file %1 (%2) is switched off in the settings</source>
        <translation>Failo %1 formatas (%2) išjungtas nustatymuose</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="44"/>
        <source>The file %1 is not of a format that can be shown</source>
        <translation>Failo %1 formato negalima parodyti</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="59"/>
        <source>The folder %1 holds no files that can be shown</source>
        <translation>Aplanke %1 nėra failų, kuriuos galima parodyti</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="84"/>
        <source>No permission to open the file %1</source>
        <translation>Nėra leidimo atverti failą %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="87"/>
        <source>The name %1 is not valid UTF-8: the file cannot be opened</source>
        <translation>Vardas %1 nėra tinkamas UTF-8: failo atverti negalima</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="88"/>
        <source>The file %1 does not exist</source>
        <translation>Failo %1 nėra</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="94"/>
        <source>%1 is not a file</source>
        <translation>%1 nėra failas</translation>
    </message>
</context>
<context>
    <name>LMSettings</name>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="80"/>
        <source>ERROR opening database with default settings</source>
        <translation>KLAIDA atveriant numatytųjų nustatymų duomenų bazę</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="81"/>
        <source>I tried hard, but I just cannot open the database of default settings.</source>
        <translation>Labai stengiausi, bet numatytųjų nustatymų duomenų bazės atverti nepavyksta.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="82"/>
        <source>Something went terribly wrong somewhere!</source>
        <translation>Kažkur kažkas labai blogai suveikė!</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="215"/>
        <source>Settings could not be read</source>
        <translation>Nepavyko nuskaityti nustatymų</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="216"/>
        <source>The settings database %1 is damaged (%2). The defaults are used, and changes cannot be stored; lumento --check-config tells more.</source>
        <translation>Nustatymų duomenų bazė %1 sugadinta (%2). Naudojami numatytieji nustatymai, o pakeitimų įrašyti negalima; daugiau sužinosite paleidę lumento --check-config.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="218"/>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="387"/>
        <source>unknown error</source>
        <translation>nežinoma klaida</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="306"/>
        <source>the settings database cannot be written</source>
        <translation>į nustatymų duomenų bazę negalima rašyti</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="326"/>
        <source>its table is missing in the settings database</source>
        <translation>nustatymų duomenų bazėje trūksta jos lentelės</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="389"/>
        <source>Setting not saved</source>
        <translation>Nustatymas neįrašytas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="390"/>
        <source>The latest changes could not be stored in %1 (%2). They last only until Lumento ends.</source>
        <translation>Paskutinių pakeitimų nepavyko įrašyti į %1 (%2). Jie galios tik iki Lumento darbo pabaigos.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="393"/>
        <source>The change of %1 could not be stored in %2 (%3). It lasts only until Lumento ends.</source>
        <translation>Nustatymo %1 pakeitimo nepavyko įrašyti į %2 (%3). Jis galios tik iki Lumento darbo pabaigos.</translation>
    </message>
</context>
<context>
    <name>LMShortcuts</name>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="58"/>
        <source>Shortcuts could not be read</source>
        <translation>Nepavyko nuskaityti sparčiųjų klavišų</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="59"/>
        <source>%1 cannot be read. The default shortcuts work for now, but changes to the shortcuts cannot be saved.</source>
        <translation>Nepavyksta nuskaityti %1. Kol kas veikia numatytieji spartieji klavišai, tačiau jų pakeitimų įrašyti negalima.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="90"/>
        <source>ERROR getting database with default shortcuts</source>
        <translation>KLAIDA gaunant numatytųjų sparčiųjų klavišų duomenų bazę</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="91"/>
        <source>I tried hard, but I just cannot open even a read-only version of the shortcuts database.</source>
        <translation>Labai stengiausi, bet nepavyksta atverti net tik skaitymui skirtos sparčiųjų klavišų duomenų bazės versijos.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="92"/>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="103"/>
        <source>Something went terribly wrong somewhere!</source>
        <translation>Kažkur kažkas labai blogai suveikė!</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="101"/>
        <source>ERROR opening database with default settings</source>
        <translation>KLAIDA atveriant numatytųjų nustatymų duomenų bazę</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="102"/>
        <source>I tried hard, but I just cannot open the database of default shortcuts.</source>
        <translation>Labai stengiausi, bet numatytųjų sparčiųjų klavišų duomenų bazės atverti nepavyksta.</translation>
    </message>
</context>
<context>
    <name>LMTemplateExtensionFloating</name>
    <message>
        <location filename="../qml/elements/LMTemplateExtensionMoveArea.qml" line="14"/>
        <source>Click-and-drag to move.</source>
        <translation>Spustelėkite ir vilkite, kad perkeltumėte.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <location filename="../qml/elements/LMMainMenuEntry.qml" line="126"/>
        <source>Command failed</source>
        <translation>Komanda nepavyko</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMainMenuEntry.qml" line="127"/>
        <source>The program could not be started:</source>
        <translation>Nepavyko paleisti programos:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="77"/>
        <source>Thumbnails</source>
        <translation>Miniatiūros</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="18"/>
        <source>all images</source>
        <translation>visi vaizdai</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="32"/>
        <source>Slideshow</source>
        <translation>Skaidrių peržiūra</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="39"/>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="70"/>
        <source>Start</source>
        <translation>Pradėti</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="49"/>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="79"/>
        <source>Setup</source>
        <translation>Sąranka</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="63"/>
        <source>Sort</source>
        <translation>Rikiuoti</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="91"/>
        <source>Find</source>
        <translation>Ieškoti</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="101"/>
        <source>Find next</source>
        <translation>Ieškoti toliau</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="109"/>
        <source>Filter images</source>
        <translation>Filtruoti vaizdus</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="117"/>
        <source>Streaming (Chromecast)</source>
        <translation>Transliavimas (Chromecast)</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="125"/>
        <source>Open in default file manager</source>
        <translation>Atverti numatytojoje failų tvarkytuvėje</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="42"/>
        <source>current image</source>
        <translation>dabartinis vaizdas</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="54"/>
        <source>Zoom</source>
        <translation>Mastelis</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="66"/>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="89"/>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="111"/>
        <source>reset</source>
        <translation>atstatyti</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="74"/>
        <source>Enable to preserve zoom levels across images</source>
        <translation>Įjunkite, kad mastelis būtų išlaikomas pereinant tarp vaizdų</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="82"/>
        <source>Rotation</source>
        <translation>Pasukimas</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="96"/>
        <source>Enable to preserve rotation angle across images</source>
        <translation>Įjunkite, kad pasukimo kampas būtų išlaikomas pereinant tarp vaizdų</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="104"/>
        <source>Mirror</source>
        <translation>Atspindys</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="118"/>
        <source>Enable to preserve mirror across images</source>
        <translation>Įjunkite, kad atspindys būtų išlaikomas pereinant tarp vaizdų</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCustom.qml" line="41"/>
        <source>custom</source>
        <translation>pasirinktiniai</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernExtensions.qml" line="22"/>
        <source>extensions</source>
        <translation>plėtiniai</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="20"/>
        <source>general</source>
        <translation>bendrieji</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="28"/>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="35"/>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="44"/>
        <source>Online help</source>
        <translation>Žinynas internete</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="51"/>
        <source>Quit</source>
        <translation>Baigti</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernMenu.qml" line="62"/>
        <source>Main menu</source>
        <translation>Pagrindinis meniu</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernMenu.qml" line="73"/>
        <source>Adjust height dynamically</source>
        <translation>Dinamiškai derinti aukštį</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernMenu.qml" line="82"/>
        <source>Reset size to default</source>
        <translation>Atkurti numatytąjį dydį</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="20"/>
        <source>navigation</source>
        <translation>naršymas</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="31"/>
        <source>previous</source>
        <translation>ankstesnis</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="42"/>
        <source>next</source>
        <translation>kitas</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="53"/>
        <source>first</source>
        <translation>pirmas</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="60"/>
        <source>last</source>
        <translation>paskutinis</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="70"/>
        <source>Browse images</source>
        <translation>Naršyti vaizdus</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="81"/>
        <source>Map Explorer</source>
        <translation>Žemėlapių naršyklė</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="268"/>
        <source>Lumento startup wizard</source>
        <comment>wizard</comment>
        <translation>Lumento paleisties vediklis</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="270"/>
        <source>Welcome to Lumento</source>
        <comment>wizard</comment>
        <translation>Sveiki atvykę į Lumento</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="271"/>
        <source>Lumento is a simple yet powerful and good looking image viewer.</source>
        <comment>wizard</comment>
        <translation>Lumento – paprasta, bet galinga ir graži vaizdų žiūryklė.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="272"/>
        <source>Welcome to Lumento.</source>
        <comment>wizard</comment>
        <translation>Sveiki atvykę į Lumento.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="273"/>
        <source>Language:</source>
        <comment>wizard</comment>
        <translation>Kalba:</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="274"/>
        <source>Note that not all translations might be complete.</source>
        <comment>wizard</comment>
        <translation>Atminkite, kad ne visi vertimai gali būti išsamūs.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="275"/>
        <source>You can choose between a customizable (modern) look and one that tries to follow the look of your desktop as much as possible (integrated).</source>
        <translation>Galite rinktis derinamą (modernią) sąsają arba tokią, kuri kiek įmanoma labiau atitinka jūsų darbalaukio išvaizdą (integruotą).</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="276"/>
        <source>integrated</source>
        <translation>integruota</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="277"/>
        <source>customizable (modern)</source>
        <translation>derinama (moderni)</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="278"/>
        <source>Any of these and many other settings can be adjusted any time from the powerful settings manager within Lumento.</source>
        <translation>Šiuos ir daugelį kitų nustatymų bet kada galima pakeisti galingoje Lumento nustatymų tvarkytuvėje.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="280"/>
        <source>Welcome back to Lumento</source>
        <translation>Sveiki sugrįžę į Lumento</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="281"/>
        <source>Lumento is a simple yet powerful and good looking image viewer.</source>
        <translation>Lumento – paprasta, bet galinga ir graži vaizdų žiūryklė.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="282"/>
        <source>Welcome back to an all-new Lumento</source>
        <translation>Sveiki sugrįžę į visiškai atnaujintą Lumento</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="283"/>
        <source>Lumento was successfully updated to a new version.</source>
        <translation>Lumento sėkmingai atnaujinta iki naujos versijos.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="284"/>
        <source>Continue for a quick self-test.</source>
        <translation>Tęskite, kad būtų atlikta greita savitikra.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="286"/>
        <source>Self tests</source>
        <translation>Savitikra</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="287"/>
        <source>Performing some quick self test.</source>
        <translation>Atliekama greita savitikra.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="288"/>
        <source>Self-test performed.</source>
        <translation>Savitikra atlikta.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="289"/>
        <source>Running tests...</source>
        <translation>Atliekami patikrinimai...</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="290"/>
        <source>It seems like there are no shortcuts configured for navigating between images or for basic image interactions.</source>
        <translation>Atrodo, kad nenustatyta jokių sparčiųjų klavišų pereiti tarp vaizdų ar pagrindiniams veiksmams su vaizdais atlikti.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="291"/>
        <source>Do you want to reset your shortcuts and/or settings?</source>
        <translation>Ar norite atkurti sparčiuosius klavišus ir (arba) nustatymus?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="292"/>
        <source>Reset shorcuts</source>
        <translation>Atkurti sparčiuosius klavišus</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="293"/>
        <source>Reset settings</source>
        <translation>Atkurti nustatymus</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="294"/>
        <source>Only %1 out of %2 extensions are enabled.</source>
        <translation>Įjungti ne visi plėtiniai: %1 iš %2.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="295"/>
        <source>Do you want to enable all verified extensions?</source>
        <translation>Ar norite įjungti visus patikrintus plėtinius?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="296"/>
        <source>Enable all extensions</source>
        <translation>Įjungti visus plėtinius</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="297"/>
        <source>It is always possible to reset parts of Lumento from the settings manager, or to do a complete factory reset using the key combo Ctrl+Alt+Shift+R.</source>
        <translation>Atskiras Lumento dalis visada galima atkurti nustatymų tvarkytuvėje, o visus gamyklinius nustatymus galima atkurti klavišų deriniu Ctrl+Alt+Shift+R.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="300"/>
        <source>License: GPLv2</source>
        <translation>Licencija: GPLv2</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="11"/>
        <source>About Lumento</source>
        <translation>Apie Lumento</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="128"/>
        <source>Show configuration overview</source>
        <translation>Rodyti konfigūracijos apžvalgą</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="134"/>
        <source>License:</source>
        <translation>Licencija:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="136"/>
        <source>Open license in browser</source>
        <translation>Atverti licenciją naršyklėje</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="147"/>
        <source>Website:</source>
        <translation>Svetainė:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="149"/>
        <source>Open website in browser</source>
        <translation>Atverti svetainę naršyklėje</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="155"/>
        <source>Contact:</source>
        <translation>Kontaktai:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="157"/>
        <source>Send an email</source>
        <translation>Siųsti el. laišką</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAboutConfig.qml" line="58"/>
        <source>Configuration</source>
        <translation>Konfigūracija</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAboutConfig.qml" line="88"/>
        <source>Copy to clipboard</source>
        <translation>Kopijuoti į iškarpinę</translation>
    </message>
</context>
<context>
    <name>actions</name>
    <message>
        <location filename="../qml/ongoing/modern/LMMainMenuModernPopout.qml" line="11"/>
        <source>Main Menu</source>
        <translation>Pagrindinis meniu</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernPopout.qml" line="10"/>
        <source>Metadata</source>
        <translation>Metaduomenys</translation>
    </message>
</context>
<context>
    <name>advancedsort</name>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="12"/>
        <source>Advanced image sort</source>
        <translation>Išplėstinis vaizdų rikiavimas</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="19"/>
        <source>Resolution</source>
        <translation>Skyra</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="19"/>
        <source>Dominant color</source>
        <translation>Vyraujanti spalva</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="20"/>
        <source>Average color</source>
        <translation>Vidutinė spalva</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="20"/>
        <source>Luminosity</source>
        <translation>Šviesumas</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="21"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="22"/>
        <source>Sort by image resolution</source>
        <translation>Rikiuoti pagal vaizdo skyrą</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="23"/>
        <source>Sort by dominant color</source>
        <translation>Rikiuoti pagal vyraujančią spalvą</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="24"/>
        <source>Sort by average color</source>
        <translation>Rikiuoti pagal vidutinę spalvą</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="25"/>
        <source>Sort by luminosity</source>
        <translation>Rikiuoti pagal šviesumą</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="26"/>
        <source>Sort by date</source>
        <translation>Rikiuoti pagal datą</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="30"/>
        <source>Exif tag: Original date/time</source>
        <translation>Exif žyma: pradinė data ir laikas</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="31"/>
        <source>Exif tag: Digitized date/time</source>
        <translation>Exif žyma: skaitmeninimo data ir laikas</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="32"/>
        <source>File creation date</source>
        <translation>Failo sukūrimo data</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="33"/>
        <source>File modification date</source>
        <translation>Failo keitimo data</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="43"/>
        <source>Sort images</source>
        <translation>Rikiuoti vaizdus</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="162"/>
        <source>Sorting criteria:</source>
        <translation>Rikiavimo kriterijai:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="263"/>
        <source>in ascending order</source>
        <translation>didėjimo tvarka</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="269"/>
        <source>in descending order</source>
        <translation>mažėjimo tvarka</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="280"/>
        <source>low quality (fast)</source>
        <translation>žema kokybė (greita)</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="280"/>
        <source>medium quality</source>
        <translation>vidutinė kokybė</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="281"/>
        <source>high quality (slow)</source>
        <translation>aukšta kokybė (lėta)</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="290"/>
        <source>Order of priority:</source>
        <translation>Pirmumo tvarka:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="377"/>
        <source>If a value cannot be found, Lumento will proceed to the next item in the list.</source>
        <translation>Jei reikšmės rasti nepavyksta, Lumento pereina prie kito sąrašo elemento.</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="326"/>
        <source>Advanced sort</source>
        <translation>Išplėstinis rikiavimas</translation>
    </message>
</context>
<context>
    <name>buttongeneric</name>
    <message>
        <location filename="../qml/elements/LMButton.qml" line="28"/>
        <source>Ok</source>
        <extracomment>This is a generic string written on clickable buttons - please keep short!</extracomment>
        <translation>Gerai</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMButton.qml" line="30"/>
        <source>Cancel</source>
        <extracomment>This is a generic string written on clickable buttons - please keep short!</extracomment>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMAdvancedSpinBox.qml" line="67"/>
        <location filename="../qml/elements/LMButton.qml" line="32"/>
        <source>Save</source>
        <extracomment>This is a generic string written on clickable buttons - please keep short!</extracomment>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAboutConfig.qml" line="93"/>
        <location filename="../qml/elements/LMButton.qml" line="34"/>
        <location filename="../qml/mapexplorer/LMMapExplorer.qml" line="209"/>
        <location filename="../sendora/extension/qml/Sendora.qml" line="33"/>
        <source>Close</source>
        <extracomment>This is a generic string written on clickable buttons - please keep short!</extracomment>
        <translation>Užverti</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMButtonMenu.qml" line="19"/>
        <source>Activate button</source>
        <translation>Aktyvinti mygtuką</translation>
    </message>
</context>
<context>
    <name>configuration</name>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="470"/>
        <source>Reset Lumento to its default state.</source>
        <translation>Atkurti numatytąją Lumento būseną.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="471"/>
        <source>Do you want to reset Lumento to its default state? If you encounter any issues with your configuration, you should be able to fix it this way.</source>
        <translation>Ar norite atkurti numatytąją Lumento būseną? Jei kyla problemų dėl konfigūracijos, taip turėtumėte jas išspręsti.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="472"/>
        <source>Warning: This step cannot be undone!</source>
        <translation>Dėmesio: šio veiksmo atšaukti negalima!</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="482"/>
        <source>Reset cancelled</source>
        <translation>Atkūrimo atsisakyta</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="483"/>
        <source>The current configuration could not be saved as a backup in the folder &quot;backups&quot; of the configuration folder, so nothing was reset.</source>
        <translation>Dabartinės konfigūracijos nepavyko išsaugoti kaip atsarginės kopijos konfigūracijos aplanko poaplankyje „backups“, todėl niekas nebuvo atkurta.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="496"/>
        <source>Restart Lumento</source>
        <translation>Paleisti Lumento iš naujo</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="497"/>
        <source>Lumento has been reset to its defaults and will need to be restarted.</source>
        <translation>Atkurti numatytieji Lumento nustatymai; programą reikės paleisti iš naujo.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="498"/>
        <location filename="../qml/other/LMShortcuts.qml" line="503"/>
        <source>A backup of the previous configuration was saved as %1.</source>
        <translation>Ankstesnės konfigūracijos atsarginė kopija išsaugota kaip %1.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="501"/>
        <source>Reset incomplete</source>
        <translation>Atkūrimas nebaigtas</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="502"/>
        <source>Not everything could be reset: %1 stayed as before. Lumento will need to be restarted.</source>
        <translation>Ne viską pavyko atkurti: %1 liko kaip buvę. Lumento reikės paleisti iš naujo.</translation>
    </message>
</context>
<context>
    <name>contextmenu</name>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuColors.qml" line="14"/>
        <source>Select color profile</source>
        <translation>Pasirinkti spalvų profilį</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuColors.qml" line="26"/>
        <source>Default color profile</source>
        <translation>Numatytasis spalvų profilis</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuCustomEntries.qml" line="24"/>
        <source>The program could not be started:</source>
        <translation>Nepavyko paleisti programos:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="12"/>
        <source>Manage Lumento</source>
        <translation>Tvarkyti Lumento</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="16"/>
        <source>Browse images</source>
        <translation>Naršyti vaizdus</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="22"/>
        <source>Map Explorer</source>
        <translation>Žemėlapių naršyklė</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="28"/>
        <source>Open settings manager</source>
        <translation>Atverti nustatymų tvarkytuvę</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="33"/>
        <source>Quit</source>
        <translation>Baigti</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="105"/>
        <source>Rename file</source>
        <translation>Pervadinti failą</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="112"/>
        <source>Copy file</source>
        <translation>Kopijuoti failą</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="119"/>
        <source>Move file</source>
        <translation>Perkelti failą</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="125"/>
        <source>Delete file</source>
        <translation>Šalinti failą</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="139"/>
        <source>Manipulate image</source>
        <translation>Apdoroti vaizdą</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="146"/>
        <source>Tag faces</source>
        <translation>Žymėti veidus</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="158"/>
        <source>Use image</source>
        <translation>Naudoti vaizdą</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="163"/>
        <source>Copy to clipboard</source>
        <translation>Kopijuoti į iškarpinę</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="169"/>
        <source>Hide QR/barcodes</source>
        <translation>Slėpti QR / brūkšninius kodus</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="170"/>
        <source>Detect QR/barcodes</source>
        <translation>Aptikti QR / brūkšninius kodus</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="183"/>
        <source>About image</source>
        <translation>Apie vaizdą</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="205"/>
        <source>Extensions</source>
        <translation>Plėtiniai</translation>
    </message>
</context>
<context>
    <name>extensions</name>
    <message>
        <location filename="../qml/elements/LMTemplateExtension.qml" line="73"/>
        <location filename="../qml/elements/LMTemplateExtensionFloating.qml" line="125"/>
        <location filename="../qml/elements/LMTemplateExtensionModal.qml" line="82"/>
        <source>Faulty extension!</source>
        <translation>Netinkamas plėtinys!</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMTemplateExtension.qml" line="73"/>
        <location filename="../qml/elements/LMTemplateExtensionFloating.qml" line="125"/>
        <location filename="../qml/elements/LMTemplateExtensionModal.qml" line="82"/>
        <source>An extension was added that is missing its extension id! This is bad and needs to be fixed!</source>
        <translation>Pridėtas plėtinys, neturintis plėtinio ID! Tai blogai ir turi būti pataisyta!</translation>
    </message>
</context>
<context>
    <name>facetagging</name>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="49"/>
        <source>Tagging faces</source>
        <translation>Veidų žymėjimas</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="50"/>
        <source>Face tagging mode activated. Click-and-drag to tag faces.</source>
        <translation>Įjungtas veidų žymėjimo režimas. Spustelėkite ir vilkite, kad pažymėtumėte veidus.</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="101"/>
        <source>Face tags</source>
        <translation>Veidų žymos</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="102"/>
        <source>The face tags could not be saved to this file.</source>
        <translation>Į šį failą nepavyko įrašyti veidų žymų.</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerNameBox.qml" line="72"/>
        <source>Who is this?</source>
        <translation>Kas tai?</translation>
    </message>
</context>
<context>
    <name>filedialog</name>
    <message>
        <location filename="../qml/filedialog/LMFileDialog.qml" line="297"/>
        <source>Moving to trash failed</source>
        <translation>Nepavyko perkelti į šiukšlinę</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/LMFileDialog.qml" line="298"/>
        <source>Deleting failed</source>
        <translation>Nepavyko pašalinti</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/LMFileDialog.qml" line="299"/>
        <source>%1 of %2 entries could not be removed (%3), the first: %4</source>
        <translation>Nepavyko pašalinti %1 iš %2 įrašų (%3), pirmasis: %4</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="13"/>
        <source>Existing files</source>
        <translation>Esami failai</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="80"/>
        <source>Pasting failed</source>
        <translation>Nepavyko įdėti</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="81"/>
        <source>%1 files could not be pasted (%2), among them %3.</source>
        <translation>Neįdėtų failų: %1 (%2), tarp jų %3.</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="131"/>
        <source>%1 files already exist in the target directory.</source>
        <translation>Paskirties kataloge jau yra failų: %1.</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="135"/>
        <source>Check the files below that you want to paste anyways. Files left unchecked will not be pasted.</source>
        <translation>Pažymėkite toliau failus, kuriuos vis tiek norite įdėti. Nepažymėti failai nebus įdėti.</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="175"/>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="55"/>
        <source>Select all</source>
        <translation>Žymėti visus</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="180"/>
        <source>Select none</source>
        <translation>Nežymėti nieko</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="203"/>
        <source>Continue</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="276"/>
        <source>folder cannot be read</source>
        <translation>aplanko negalima nuskaityti</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="277"/>
        <source>no supported files/folders found</source>
        <translation>nerasta palaikomų failų ar aplankų</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="278"/>
        <source>folder does not exist</source>
        <translation>aplanko nėra</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="443"/>
        <source># images</source>
        <translation>vaizdų sk.</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="448"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="249"/>
        <source>File size:</source>
        <translation>Failo dydis:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="449"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="250"/>
        <source>File type:</source>
        <translation>Failo tipas:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="452"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="251"/>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="453"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="252"/>
        <source>Time:</source>
        <translation>Laikas:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="779"/>
        <source>Virtual folder</source>
        <translation>Virtualus aplankas</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="780"/>
        <source>Pasting files into a virtual folder is not possible.</source>
        <translation>Į virtualų aplanką failų įdėti negalima.</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="799"/>
        <source>Nothing found</source>
        <translation>Nieko nerasta</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="799"/>
        <source>There are no supported files/folders in the clipboard.</source>
        <translation>Iškarpinėje nėra palaikomų failų ar aplankų.</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="843"/>
        <source>folders cannot be pasted: %1</source>
        <translation>aplankų įdėti negalima: %1</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="845"/>
        <source>no longer there: %1</source>
        <translation>nebėra: %1</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="847"/>
        <source>could not be copied here: %1 (%2)</source>
        <translation>nepavyko nukopijuoti čia: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="849"/>
        <source>copied, but not removed from their old place: %1 (%2)</source>
        <translation>nukopijuota, bet nepašalinta iš senos vietos: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="851"/>
        <source>Not everything was pasted</source>
        <translation>Ne viskas įdėta</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="852"/>
        <source>%1 of %2 not pasted (%3), the first: %4</source>
        <translation>Neįdėta %1 iš %2 (%3), pirmasis: %4</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="873"/>
        <source>%1 files/folders</source>
        <translation>Failai / aplankai: %1</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="875"/>
        <source>Delete permanently?</source>
        <translation>Šalinti negrįžtamai?</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="875"/>
        <source>Are you sure you want to delete all selected files/folders PERMANENTLY?</source>
        <translation>Ar tikrai norite NEGRĮŽTAMAI pašalinti visus pažymėtus failus / aplankus?</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="878"/>
        <source>Move to Trash?</source>
        <translation>Perkelti į šiukšlinę?</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="878"/>
        <source>Are you sure you want to move all selected files/folders to the trash?</source>
        <translation>Ar tikrai norite perkelti visus pažymėtus failus / aplankus į šiukšlinę?</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="56"/>
        <source>Open this folder</source>
        <translation>Atverti šį aplanką</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="65"/>
        <source>Add to Favorites</source>
        <translation>Įtraukti į mėgstamus</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="78"/>
        <source>Load content of folder</source>
        <translation>Įkelti aplanko turinį</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="78"/>
        <source>Load this file</source>
        <translation>Įkelti šį failą</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="92"/>
        <source>Load all selected files/folders</source>
        <translation>Įkelti visus pažymėtus failus / aplankus</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="93"/>
        <source>Load all selected folders</source>
        <translation>Įkelti visus pažymėtus aplankus</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="122"/>
        <source>Remove file selection</source>
        <translation>Panaikinti failų žymėjimą</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="122"/>
        <source>Select file</source>
        <translation>Pasirinkti failą</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="138"/>
        <source>Remove all file selection</source>
        <translation>Panaikinti visų failų žymėjimą</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="138"/>
        <source>Select all files</source>
        <translation>Žymėti visus failus</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="147"/>
        <source>Delete selection</source>
        <translation>Šalinti pažymėtus</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="147"/>
        <source>Delete selection permanently</source>
        <translation>Negrįžtamai šalinti pažymėtus</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="148"/>
        <source>Delete file</source>
        <translation>Šalinti failą</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="148"/>
        <source>Delete file permanently</source>
        <translation>Negrįžtamai šalinti failą</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="149"/>
        <source>Delete folder</source>
        <translation>Šalinti aplanką</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="149"/>
        <source>Delete folder permanently</source>
        <translation>Negrįžtamai šalinti aplanką</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="150"/>
        <source>Delete file/folder</source>
        <translation>Šalinti failą / aplanką</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="150"/>
        <source>Delete file/folder permanently</source>
        <translation>Negrįžtamai šalinti failą / aplanką</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="163"/>
        <source>Cut selection</source>
        <translation>Iškirpti pažymėtus</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="163"/>
        <source>Cut file</source>
        <translation>Iškirpti failą</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="164"/>
        <source>Cut folder</source>
        <translation>Iškirpti aplanką</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="164"/>
        <source>Cut file/folder</source>
        <translation>Iškirpti failą / aplanką</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="175"/>
        <source>Copy selection</source>
        <translation>Kopijuoti pažymėtus</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="175"/>
        <source>Copy file</source>
        <translation>Kopijuoti failą</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="176"/>
        <source>Copy folder</source>
        <translation>Kopijuoti aplanką</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="176"/>
        <source>Copy file/folder</source>
        <translation>Kopijuoti failą / aplanką</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="187"/>
        <source>Paste files from clipboard</source>
        <translation>Įdėti failus iš iškarpinės</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="207"/>
        <source>Hide hidden files</source>
        <translation>Slėpti paslėptus failus</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="208"/>
        <source>Show hidden files</source>
        <translation>Rodyti paslėptus failus</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="215"/>
        <source>Hide tooltip with image details</source>
        <translation>Slėpti patarimą su vaizdo informacija</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="216"/>
        <source>Show tooltip with image details</source>
        <translation>Rodyti patarimą su vaizdo informacija</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMPlaces.qml" line="55"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsBookmarks.qml" line="10"/>
        <source>Bookmarks</source>
        <translation>Žymelės</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMPlaces.qml" line="65"/>
        <source>Storage Devices</source>
        <translation>Laikmenos</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMPlaces.qml" line="144"/>
        <source>bookmarks and devices disabled</source>
        <translation>žymelės ir įrenginiai išjungti</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMTweaks.qml" line="69"/>
        <source>Cancel and close</source>
        <translation>Atsisakyti ir užverti</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsAddressEdit.qml" line="171"/>
        <source>Click to edit location</source>
        <translation>Spustelėkite, kad keistumėte vietą</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditMenu.qml" line="20"/>
        <source>Edit location</source>
        <translation>Keisti vietą</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsFolderList.qml" line="92"/>
        <source>no subfolders found</source>
        <translation>poaplankių nerasta</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavMenu.qml" line="17"/>
        <source>Go backwards in history</source>
        <translation>Atgal istorijoje</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavMenu.qml" line="23"/>
        <source>Go forwards in history</source>
        <translation>Pirmyn istorijoje</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavMenu.qml" line="29"/>
        <source>Go up a level</source>
        <translation>Vienu lygiu aukštyn</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavigation.qml" line="99"/>
        <source>Show files as grid</source>
        <translation>Rodyti failus tinkleliu</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavigation.qml" line="109"/>
        <source>Show files as list</source>
        <translation>Rodyti failus sąrašu</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavigation.qml" line="117"/>
        <source>Show files in masonry layout</source>
        <translation>Rodyti failus mūrine išdėstymo forma</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsPathMenu.qml" line="37"/>
        <source>Navigate to this location</source>
        <translation>Eiti į šią vietą</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsSettingsButton.qml" line="14"/>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsVirtualLabel.qml" line="26"/>
        <location filename="../qml/filedialog/parts/places/LMPlacesVirtualEntry.qml" line="30"/>
        <source>virtual folder</source>
        <translation>virtualus aplankas</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewGrid.qml" line="125"/>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewList.qml" line="122"/>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewMasonryTile.qml" line="81"/>
        <source>%1 image</source>
        <translation>%1 vaizdas</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewGrid.qml" line="126"/>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewList.qml" line="123"/>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewMasonryTile.qml" line="82"/>
        <source>%1 images</source>
        <translation>vaizdų: %1</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="17"/>
        <source>Show entry</source>
        <translation>Rodyti įrašą</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="18"/>
        <source>Hide entry</source>
        <translation>Slėpti įrašą</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="28"/>
        <source>Remove entry</source>
        <translation>Šalinti įrašą</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="37"/>
        <source>Hide hidden entries</source>
        <translation>Slėpti paslėptus įrašus</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="38"/>
        <source>Show hidden entries</source>
        <translation>Rodyti paslėptus įrašus</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="47"/>
        <source>Hide bookmarked places</source>
        <translation>Slėpti pažymėtas vietas</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="48"/>
        <source>Show bookmarked places</source>
        <translation>Rodyti pažymėtas vietas</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="53"/>
        <source>Hide storage devices</source>
        <translation>Slėpti laikmenas</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="54"/>
        <source>Show storage devices</source>
        <translation>Rodyti laikmenas</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsBookmarks.qml" line="13"/>
        <source>show bookmarks</source>
        <translation>rodyti žymeles</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsBookmarks.qml" line="17"/>
        <source>show devices</source>
        <translation>rodyti įrenginius</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsBookmarks.qml" line="22"/>
        <source>show temporary devices</source>
        <translation>rodyti laikinus įrenginius</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="8"/>
        <source>Preview</source>
        <translation>Peržiūra</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="15"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="25"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="56"/>
        <source>show</source>
        <translation>rodyti</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="19"/>
        <source>higher resolution</source>
        <translation>didesnė skyra</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="24"/>
        <source>blur</source>
        <translation>suliejimas</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="29"/>
        <source>mute colors</source>
        <translation>prislopinti spalvas</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="34"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="29"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="61"/>
        <source>scale and crop</source>
        <translation>keisti dydį ir apkirpti</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="41"/>
        <source>color intensity</source>
        <translation>spalvų intensyvumas</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="9"/>
        <source>Thumbnails</source>
        <translation>Miniatiūros</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="36"/>
        <source>size</source>
        <translation>dydis</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="38"/>
        <source>independent size</source>
        <translation>savarankiškas dydis</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="44"/>
        <source>follow global size</source>
        <translation>pagal bendrą dydį</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="53"/>
        <source>folder thumbnails</source>
        <translation>aplankų miniatiūros</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="68"/>
        <source>autoload</source>
        <translation>automatinis įkėlimas</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="77"/>
        <source>enable autoload</source>
        <translation>įjungti automatinį įkėlimą</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="81"/>
        <source>sort thumbnail by:</source>
        <translation>rikiuoti miniatiūras pagal:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="84"/>
        <source>same as main view</source>
        <translation>kaip pagrindiniame rodinyje</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="91"/>
        <source>name</source>
        <translation>vardą</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="98"/>
        <source>natural name</source>
        <translation>natūralų vardą</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="105"/>
        <source>time modified</source>
        <translation>keitimo laiką</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="112"/>
        <source>file size</source>
        <translation>failo dydį</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="119"/>
        <source>file type</source>
        <translation>failo tipą</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="126"/>
        <source>sort order:</source>
        <translation>rikiavimo tvarka:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="128"/>
        <source>ascending</source>
        <translation>didėjimo</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="135"/>
        <source>descending</source>
        <translation>mažėjimo</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="145"/>
        <source>loop</source>
        <translation>ciklas</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="149"/>
        <source>enable loop</source>
        <translation>įjungti ciklą</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="154"/>
        <source>timeout</source>
        <translation>delsa</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="162"/>
        <source>1 second</source>
        <translation>1 sekundė</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="168"/>
        <source>half a second</source>
        <translation>pusė sekundės</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="8"/>
        <source>View</source>
        <translation>Rodinys</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="13"/>
        <source>layout</source>
        <translation>išdėstymas</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="15"/>
        <source>list view</source>
        <translation>sąrašo rodinys</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="22"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="74"/>
        <source>grid view</source>
        <translation>tinklelio rodinys</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="27"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="78"/>
        <source>masonry view</source>
        <translation>mūrinis rodinys</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="34"/>
        <source>drag and drop</source>
        <translation>nutempimas</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="36"/>
        <source>enable for list view</source>
        <translation>įjungti sąrašo rodinyje</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="40"/>
        <source>enable for grid view</source>
        <translation>įjungti tinklelio rodinyje</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="44"/>
        <source>enable for masonry view</source>
        <translation>įjungti mūriniame rodinyje</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="48"/>
        <source>enable for bookmarks</source>
        <translation>įjungti žymelėms</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="56"/>
        <source>padding</source>
        <translation>paraštė</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="72"/>
        <source>filename labels</source>
        <translation>failų vardų etiketės</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="84"/>
        <source>select with single click</source>
        <translation>žymėti vienu spustelėjimu</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="88"/>
        <source>remember selections</source>
        <translation>įsiminti pažymėjimus</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="92"/>
        <source>hidden files</source>
        <translation>paslėpti failai</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="96"/>
        <source>tooltips</source>
        <translation>patarimai</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="103"/>
        <source>restore previous folder</source>
        <translation>atkurti ankstesnį aplanką</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksFiletypes.qml" line="38"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksFiletypes.qml" line="46"/>
        <source>All supported images</source>
        <translation>Visi palaikomi vaizdai</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="12"/>
        <source>reverse order</source>
        <translation>atvirkštinė tvarka</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="13"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="16"/>
        <source>Name</source>
        <translation>Vardas</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="13"/>
        <source>Natural Name</source>
        <translation>Natūralus vardas</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="14"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="16"/>
        <source>Time modified</source>
        <translation>Keitimo laikas</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="14"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="17"/>
        <source>File size</source>
        <translation>Failo dydis</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="15"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="17"/>
        <source>File type</source>
        <translation>Failo tipas</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="26"/>
        <source>Sort by: </source>
        <translation>Rikiuoti pagal: </translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksZoom.qml" line="25"/>
        <source>Zoom:</source>
        <translation>Mastelis:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksZoom.qml" line="29"/>
        <source>Adjust size of files and folders</source>
        <translation>Keisti failų ir aplankų dydį</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="253"/>
        <source>Location:</source>
        <translation>Vieta:</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="508"/>
        <source>it cannot be opened: %1</source>
        <translation>jo negalima atverti: %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="514"/>
        <source>it is larger than %1 MB</source>
        <translation>jis didesnis nei %1 MB</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="524"/>
        <source>it is damaged at line %1, column %2: %3</source>
        <translation>jis sugadintas %1 eilutėje, %2 stulpelyje: %3</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="531"/>
        <source>it is not a bookmarks file</source>
        <translation>tai ne žymelių failas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="578"/>
        <source>The change could not be stored, %1. The bookmarks file is left as it is: %2</source>
        <translation>Pakeitimo nepavyko įrašyti, %1. Žymelių failas paliktas nepakeistas: %2</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="692"/>
        <source>The bookmarks file cannot be read, %1. It is left as it is: %2</source>
        <translation>Žymelių failo nepavyksta nuskaityti: %1. Jis paliekamas nepakeistas: %2</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="729"/>
        <source>Only the first %1 of %2 bookmarks are shown.</source>
        <translation>Rodomos tik pirmosios %1 iš %2 žymelių.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="732"/>
        <source>%1 bookmarks with an address longer than %2 characters are left out.</source>
        <translation>Praleistos žymelės, kurių adresas ilgesnis nei %2 simbolių: %1.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="736"/>
        <source>Titles longer than %1 characters are shown shortened.</source>
        <translation>Pavadinimai, ilgesni nei %1 simbolių, rodomi sutrumpinti.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="751"/>
        <source>Home</source>
        <translation>Namų aplankas</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMFileDeleteConfirm.qml" line="88"/>
        <source>Are you sure?</source>
        <translation>Ar tikrai?</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMFileDeleteConfirm.qml" line="97"/>
        <source>Are you sure you want to do this???</source>
        <translation>Ar tikrai norite tai padaryti?</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="13"/>
        <source>Undo</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="19"/>
        <source>Redo</source>
        <translation>Grąžinti</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="26"/>
        <source>Cut</source>
        <translation>Iškirpti</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="32"/>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="38"/>
        <source>Paste</source>
        <translation>Įdėti</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="44"/>
        <source>Delete</source>
        <translation>Šalinti</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="49"/>
        <source>Clear</source>
        <translation>Išvalyti</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="48"/>
        <source>permission denied</source>
        <translation>prieiga uždrausta</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="50"/>
        <source>the drive is read-only</source>
        <translation>diskas skirtas tik skaityti</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="53"/>
        <source>no space left on the drive</source>
        <translation>diske nebeliko vietos</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="55"/>
        <source>no such file or folder</source>
        <translation>tokio failo ar aplanko nėra</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="57"/>
        <source>a part of the path is not a folder</source>
        <translation>dalis kelio nėra aplankas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="59"/>
        <source>a folder is in the way</source>
        <translation>trukdo aplankas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="61"/>
        <source>the name is too long</source>
        <translation>pavadinimas per ilgas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="63"/>
        <source>a file of that name exists already</source>
        <translation>tokio pavadinimo failas jau yra</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="65"/>
        <source>the drive reported a read or write error</source>
        <translation>diskas pranešė apie skaitymo ar rašymo klaidą</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="67"/>
        <source>not a regular file</source>
        <translation>ne įprastas failas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="69"/>
        <source>no free name in the trash</source>
        <translation>šiukšlinėje nėra laisvo pavadinimo</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="71"/>
        <source>the system gave no reason</source>
        <translation>sistema nenurodė priežasties</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="537"/>
        <source>the trash cannot be used</source>
        <translation>šiukšlinės naudoti negalima</translation>
    </message>
</context>
<context>
    <name>filefoldermodel</name>
    <message>
        <location filename="../qml/image/LMImage.qml" line="356"/>
        <source>Folder could not be opened!</source>
        <translation>Nepavyko atverti aplanko!</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="161"/>
        <source>No permission to open the folder %1</source>
        <translation>Nėra leidimo atverti aplanką %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="162"/>
        <source>The folder %1 does not exist</source>
        <translation>Aplanko %1 nėra</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="165"/>
        <source>%1 is not a folder</source>
        <translation>%1 nėra aplankas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="167"/>
        <source>No permission to read the folder %1</source>
        <translation>Nėra leidimo skaityti aplanką %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="355"/>
        <source>Files left out</source>
        <translation>Praleisti failai</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="356"/>
        <source>These names in %1 are not valid UTF-8 and cannot be opened: %2</source>
        <translation>Šie vardai aplanke %1 nėra tinkamas UTF-8, todėl jų atverti negalima: %2</translation>
    </message>
</context>
<context>
    <name>filemanagement</name>
    <message>
        <location filename="../qml/actions/LMCopy.qml" line="7"/>
        <source>Copy here</source>
        <translation>Kopijuoti čia</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMCopy.qml" line="8"/>
        <source>An error occured, file could not be copied.</source>
        <translation>Įvyko klaida, failo nukopijuoti nepavyko.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="9"/>
        <source>Delete?</source>
        <translation>Šalinti?</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="10"/>
        <source>Are you sure you want to delete this file?</source>
        <translation>Ar tikrai norite pašalinti šį failą?</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="11"/>
        <source>You can either move the file to trash (Enter) from where you can restore it again, or you can delete it permanently (Shift+Enter).</source>
        <translation>Failą galite perkelti į šiukšlinę (Enter), iš kurios jį vėl galėsite atkurti, arba pašalinti negrįžtamai (Shift+Enter).</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="13"/>
        <source>Move to trash</source>
        <translation>Į šiukšlinę</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="15"/>
        <source>Delete permanently</source>
        <translation>Šalinti negrįžtamai</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="35"/>
        <location filename="../qml/actions/LMFileTransfer.qml" line="43"/>
        <location filename="../qml/actions/LMRename.qml" line="47"/>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="305"/>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="36"/>
        <source>An error occured, file could not be moved to trash (%1).</source>
        <translation>Įvyko klaida, failo perkelti į šiukšlinę nepavyko (%1).</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="37"/>
        <source>An error occured, file could not be deleted permanently (%1).</source>
        <translation>Įvyko klaida, failo negrįžtamai pašalinti nepavyko (%1).</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMMove.qml" line="8"/>
        <source>Move here</source>
        <translation>Perkelti čia</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMMove.qml" line="9"/>
        <source>An error occured, file could not be moved.</source>
        <translation>Įvyko klaida, failo perkelti nepavyko.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMRename.qml" line="19"/>
        <location filename="../qml/actions/LMRename.qml" line="134"/>
        <source>Rename file</source>
        <translation>Pervadinti failą</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMRename.qml" line="59"/>
        <source>Unable to continue, a file with the target filename already exists.</source>
        <translation>Tęsti negalima: failas tokiu paskirties vardu jau yra.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMRename.qml" line="66"/>
        <source>An error occured, file could not be renamed.</source>
        <translation>Įvyko klaida, failo pervadinti nepavyko.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMRename.qml" line="162"/>
        <source>Rename</source>
        <translation>Pervadinti</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="161"/>
        <source>File successfully deleted</source>
        <translation>Failas pašalintas</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="165"/>
        <source>File successfully moved to trash</source>
        <translation>Failas perkeltas į šiukšlinę</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="162"/>
        <source>Could not delete file (%1)</source>
        <translation>Nepavyko pašalinti failo (%1)</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="166"/>
        <source>Could not move file to trash (%1)</source>
        <translation>Nepavyko perkelti failo į šiukšlinę (%1)</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="292"/>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="307"/>
        <source>Success</source>
        <translation>Pavyko</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="295"/>
        <source>Failed</source>
        <translation>Nepavyko</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="303"/>
        <source>Trash</source>
        <translation>Šiukšlinė</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="303"/>
        <source>Nothing to restore</source>
        <translation>Nėra ko atkurti</translation>
    </message>
</context>
<context>
    <name>filter</name>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="14"/>
        <source>Filter images in current directory</source>
        <translation>Filtruoti dabartinio katalogo vaizdus</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="46"/>
        <source>Filter</source>
        <translation>Filtruoti</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="56"/>
        <source>Remove filter</source>
        <translation>Šalinti filtrą</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="221"/>
        <source>No matches found</source>
        <translation>Atitikmenų nerasta</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="222"/>
        <source>No files match the requested filter.</source>
        <translation>Prašomą filtrą atitinkančių failų nėra.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="286"/>
        <source>To filter by file extension, start the term with a dot. Setting the width or height of the resolution to 0 ignores that dimension.</source>
        <translation>Norėdami filtruoti pagal failo prievardį, pradėkite terminą tašku. Nustačius skyros plotį arba aukštį į 0, tas matmuo nepaisomas.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="304"/>
        <source>File name/extension:</source>
        <translation>Failo vardas / prievardis:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="317"/>
        <source>Enter terms</source>
        <translation>Įveskite terminus</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="326"/>
        <source>Image Resolution</source>
        <translation>Vaizdo skyra</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="339"/>
        <location filename="../qml/actions/LMFilter.qml" line="396"/>
        <source>greater than</source>
        <translation>didesnė nei</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="339"/>
        <location filename="../qml/actions/LMFilter.qml" line="396"/>
        <source>less than</source>
        <translation>mažesnė nei</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="382"/>
        <source>File size</source>
        <translation>Failo dydis</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="435"/>
        <source>Rating</source>
        <translation>Įvertinimas</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="445"/>
        <source>at least</source>
        <translation>ne mažiau kaip</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="445"/>
        <source>at most</source>
        <translation>ne daugiau kaip</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="459"/>
        <source>not rated</source>
        <translation>neįvertinta</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="477"/>
        <source>Please note that filtering by image resolution can take a little while, depending on the number of images in the folder.</source>
        <translation>Atminkite, kad filtravimas pagal vaizdo skyrą gali šiek tiek užtrukti – tai priklauso nuo vaizdų skaičiaus aplanke.</translation>
    </message>
</context>
<context>
    <name>find</name>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="12"/>
        <source>Find in current directory</source>
        <translation>Ieškoti dabartiniame kataloge</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="24"/>
        <source>(no shortcut set)</source>
        <translation>(spartusis klavišas nenustatytas)</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="30"/>
        <source>Find</source>
        <translation>Ieškoti</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="35"/>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="91"/>
        <source>Enter here a term you want to search for. You can keep jumping to the next match (if any) by activating the shortcut for that action:</source>
        <translation>Čia įveskite ieškomą terminą. Prie kito atitikmens (jei yra) galite pereiti vis aktyvindami tam veiksmui skirtą spartųjį klavišą:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="101"/>
        <source>Enter here your search term</source>
        <translation>Čia įveskite paieškos terminą</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="107"/>
        <source>You can start your search through the button below or by pressing the Enter or Return key. Pressing the Esc key will clear the current search string or, if nothing is entered, hide the search.</source>
        <translation>Paiešką galite pradėti toliau esančiu mygtuku arba paspaudę klavišą Enter ar Return. Paspaudus klavišą Esc, dabartinė paieškos eilutė išvaloma, o jei nieko neįvesta – paieška paslepiama.</translation>
    </message>
</context>
<context>
    <name>image</name>
    <message>
        <location filename="../qml/image/components/LMAnimatedImageControls.qml" line="43"/>
        <location filename="../qml/image/components/LMVideoControls.qml" line="97"/>
        <source>Click to play/pause</source>
        <translation>Spustelėkite, kad paleistumėte / pristabdytumėte</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMAnimatedImageControls.qml" line="77"/>
        <source>Save current frame to new file</source>
        <extracomment>The frame here refers to one of the images making up an animation of a gif or other animated image</extracomment>
        <translation>Įrašyti dabartinį kadrą į naują failą</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMAnimatedImageControls.qml" line="89"/>
        <source>Lock left/right arrow keys to frame navigation</source>
        <translation>Susieti rodyklių kairėn / dešinėn klavišus su kadrų naršymu</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="33"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="24"/>
        <source>Lock left/right arrow keys to page navigation</source>
        <translation>Susieti rodyklių kairėn / dešinėn klavišus su puslapių naršymu</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="79"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="41"/>
        <location filename="../qml/image/components/LMVideoControls.qml" line="265"/>
        <source>Unlock arrow keys</source>
        <translation>Atsieti rodyklių klavišus</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="80"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="42"/>
        <location filename="../qml/image/components/LMVideoControls.qml" line="266"/>
        <source>Lock arrow keys</source>
        <translation>Susieti rodyklių klavišus</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="85"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="47"/>
        <source>Viewer mode</source>
        <translation>Žiūryklės režimas</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="91"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="53"/>
        <location filename="../qml/image/components/LMVideoControls.qml" line="272"/>
        <source>Reset position</source>
        <translation>Atstatyti padėtį</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="96"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="58"/>
        <source>Hide controls</source>
        <translation>Slėpti valdiklius</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="45"/>
        <source>Nothing found</source>
        <translation>Nieko nerasta</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="46"/>
        <source>No bar/QR codes found.</source>
        <translation>Brūkšninių / QR kodų nerasta.</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="48"/>
        <location filename="../qml/image/components/LMBarCodes.qml" line="51"/>
        <source>Success</source>
        <translation>Pavyko</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="49"/>
        <source>1 bar/QR code found.</source>
        <translation>Rastas 1 brūkšninis / QR kodas.</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="52"/>
        <source>%1 bar/QR codes found.</source>
        <translation>Rasta brūkšninių / QR kodų: %1.</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="32"/>
        <source>Go to first page</source>
        <translation>Į pirmą puslapį</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="45"/>
        <source>Go to previous page</source>
        <translation>Į ankstesnį puslapį</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="58"/>
        <source>Go to next page</source>
        <translation>Į kitą puslapį</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="69"/>
        <source>Go to last page</source>
        <translation>Į paskutinį puslapį</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="82"/>
        <source>Page %1/%2</source>
        <translation>Puslapis %1 iš %2</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="99"/>
        <source>Click to enter viewer mode</source>
        <translation>Spustelėkite, kad įjungtumėte žiūryklės režimą</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="108"/>
        <source>Minimap</source>
        <translation>Mini žemėlapis</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="153"/>
        <source>Very small minimap</source>
        <translation>Labai mažas mini žemėlapis</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="157"/>
        <source>Small minimap</source>
        <translation>Mažas mini žemėlapis</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="161"/>
        <source>Normal minimap</source>
        <translation>Įprastas mini žemėlapis</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="165"/>
        <source>Large minimap</source>
        <translation>Didelis mini žemėlapis</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="169"/>
        <source>Very large minimap</source>
        <translation>Labai didelis mini žemėlapis</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="174"/>
        <source>Hide minimap</source>
        <translation>Slėpti mini žemėlapį</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMotionPhotoControls.qml" line="44"/>
        <source>Toggle autoplay</source>
        <translation>Perjungti automatinį leidimą</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMotionPhotoControls.qml" line="55"/>
        <source>Play/Pause motion photo</source>
        <translation>Leisti / pristabdyti judančią nuotrauką</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMPhotoSphereControls.qml" line="40"/>
        <source>Lock arrow keys to moving photo sphere</source>
        <translation>Susieti rodyklių klavišus su sferinės nuotraukos judinimu</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="54"/>
        <source>Lock left/right arrow keys to jumping forwards/backwards 5 seconds</source>
        <translation>Susieti rodyklių kairėn / dešinėn klavišus su peršokimu 5 sekundes pirmyn / atgal</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="174"/>
        <source>Volume:</source>
        <translation>Garsumas:</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="175"/>
        <source>Click to mute/unmute</source>
        <translation>Spustelėkite, kad išjungtumėte / įjungtumėte garsą</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="255"/>
        <source>Pause video</source>
        <translation>Pristabdyti vaizdo įrašą</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="255"/>
        <source>Play video</source>
        <translation>Leisti vaizdo įrašą</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="260"/>
        <source>Unmute</source>
        <translation>Įjungti garsą</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="260"/>
        <source>Mute</source>
        <translation>Išjungti garsą</translation>
    </message>
    <message>
        <location filename="../qml/image/imageitems/LMImageAnimated.qml" line="146"/>
        <source>The frame was not saved</source>
        <translation>Kadras neįrašytas</translation>
    </message>
</context>
<context>
    <name>imageprovider</name>
    <message>
        <location filename="../qml/image/imageitems/LMImageLoadError.qml" line="12"/>
        <location filename="../cplusplus/images/provider/lmc_providerfull.cpp" line="218"/>
        <source>Image failed to load!</source>
        <translation>Nepavyko įkelti vaizdo!</translation>
    </message>
    <message>
        <location filename="../qml/image/imageitems/LMImageNormal.qml" line="110"/>
        <source>The image is incomplete</source>
        <translation>Vaizdas neišsamus</translation>
    </message>
    <message>
        <location filename="../qml/image/imageitems/LMVideoQt.qml" line="139"/>
        <source>The video could not be played.</source>
        <translation>Nepavyko paleisti vaizdo įrašo.</translation>
    </message>
    <message>
        <location filename="../qml/image/imageitems/LMVideoQt.qml" line="248"/>
        <source>Video failed to load!</source>
        <translation>Nepavyko įkelti vaizdo įrašo!</translation>
    </message>
    <message>
        <location filename="../cplusplus/images/provider/lmc_asyncimageresponsethumb.cpp" line="149"/>
        <location filename="../cplusplus/images/provider/lmc_providerfull.cpp" line="138"/>
        <source>File failed to load, it does not exist!</source>
        <translation>Nepavyko įkelti failo – jo nėra!</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptscolorprofiles.cpp" line="369"/>
        <source>Application of color profile failed.</source>
        <translation>Nepavyko pritaikyti spalvų profilio.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptscolorprofiles.cpp" line="377"/>
        <source>Application of color profiles failed repeatedly. Support for color spaces will be disabled, but can be enabled again in the settings manager.</source>
        <translation>Spalvų profilių pakartotinai nepavyko pritaikyti. Spalvų erdvių palaikymas bus išjungtas, tačiau jį vėl galima įjungti nustatymų tvarkytuvėje.</translation>
    </message>
</context>
<context>
    <name>logging</name>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="20"/>
        <source>Log/Debug</source>
        <translation>Žurnalas / derinimas</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="99"/>
        <source>Debug/Log</source>
        <translation>Derinimas / žurnalas</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="137"/>
        <source>enable</source>
        <translation>įjungti</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="162"/>
        <source>copy to clipboard</source>
        <translation>kopijuoti į iškarpinę</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="166"/>
        <source>save to file</source>
        <translation>įrašyti į failą</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="173"/>
        <source>Saving failed</source>
        <translation>Įrašyti nepavyko</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="174"/>
        <source>The log could not be saved to this file:</source>
        <translation>Žurnalo nepavyko įrašyti į šį failą:</translation>
    </message>
</context>
<context>
    <name>mapexplorer</name>
    <message>
        <location filename="../qml/mapexplorer/LMMapExplorer.qml" line="12"/>
        <source>Map explorer</source>
        <translation>Žemėlapių naršyklė</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="280"/>
        <source>Zoom to location</source>
        <translation>Priartinti prie vietos</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="284"/>
        <source>Load image</source>
        <translation>Įkelti vaizdą</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="288"/>
        <source>Copy location to clipboard</source>
        <translation>Kopijuoti vietą į iškarpinę</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="300"/>
        <source>no images with location data in current folder</source>
        <translation>dabartiniame aplanke nėra vaizdų su vietos duomenimis</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="312"/>
        <source>no images in currently visible area</source>
        <translation>šiuo metu matomoje srityje vaizdų nėra</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImagesTweaks.qml" line="23"/>
        <source>Image zoom:</source>
        <translation>Vaizdų mastelis:</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImagesTweaks.qml" line="48"/>
        <source>scale and crop thumbnails</source>
        <translation>keisti miniatiūrų dydį ir apkirpti</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMap.qml" line="229"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMap.qml" line="407"/>
        <source>Copy location to clipboard:</source>
        <translation>Kopijuoti vietą į iškarpinę:</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMap.qml" line="398"/>
        <source>Click to show a menu for copying location to clipboard.</source>
        <translation>Spustelėkite, kad būtų parodytas vietos kopijavimo į iškarpinę meniu.</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMapTweaks.qml" line="29"/>
        <source>Map zoom:</source>
        <translation>Žemėlapio mastelis:</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMapTweaks.qml" line="53"/>
        <source>Reset view</source>
        <translation>Atstatyti rodinį</translation>
    </message>
    <message>
        <location filename="../cplusplus/mapexplorer/lmc_maptiles.cpp" line="74"/>
        <location filename="../cplusplus/mapexplorer/lmc_maptiles.cpp" line="117"/>
        <source>No usable map tile server is set</source>
        <translation>Nenustatytas tinkamas žemėlapio plytelių serveris</translation>
    </message>
    <message>
        <location filename="../cplusplus/mapexplorer/lmc_maptiles.cpp" line="394"/>
        <source>Map tiles could not be loaded from %1</source>
        <translation>Nepavyko įkelti žemėlapio plytelių iš %1</translation>
    </message>
</context>
<context>
    <name>metadata</name>
    <message>
        <location filename="../qml/elements/LMMetaDataEntry.qml" line="15"/>
        <source>Copy value to clipboard</source>
        <translation>Kopijuoti reikšmę į iškarpinę</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModern.qml" line="188"/>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="57"/>
        <source>No file loaded</source>
        <translation>Neįkeltas joks failas</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="68"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="89"/>
        <source>Dimensions</source>
        <translation>Matmenys</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="73"/>
        <source>Image</source>
        <translation>Vaizdas</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="78"/>
        <source>File size</source>
        <translation>Failo dydis</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="83"/>
        <source>File type</source>
        <translation>Failo tipas</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="91"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="126"/>
        <source>Make</source>
        <translation>Gamintojas</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="96"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="131"/>
        <source>Model</source>
        <translation>Modelis</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="101"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="136"/>
        <source>Software</source>
        <translation>Programinė įranga</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="109"/>
        <source>Time Photo was Taken</source>
        <translation>Fotografavimo laikas</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="114"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="144"/>
        <source>Exposure Time</source>
        <translation>Išlaikymas</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="119"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="149"/>
        <source>Flash</source>
        <translation>Blykstė</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="129"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="159"/>
        <source>Scene Type</source>
        <translation>Scenos tipas</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="134"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="164"/>
        <source>Focal Length</source>
        <translation>Židinio nuotolis</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="139"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="169"/>
        <source>F Number</source>
        <translation>F skaičius</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="144"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="174"/>
        <source>Light Source</source>
        <translation>Šviesos šaltinis</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="152"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="182"/>
        <source>Keywords</source>
        <translation>Raktažodžiai</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="157"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="187"/>
        <source>Location</source>
        <translation>Vieta</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="162"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="192"/>
        <source>Copyright</source>
        <translation>Autorių teisės</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="171"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="100"/>
        <source>GPS Position</source>
        <translation>GPS padėtis</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="174"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="103"/>
        <source>Click to copy value to clipboard, Ctrl+Click to open location in online map service</source>
        <translation>Spustelėkite, kad nukopijuotumėte reikšmę į iškarpinę; Ctrl+spustelėjimas atveria vietą internetiniame žemėlapyje</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="23"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedMenu.qml" line="16"/>
        <source>Metadata</source>
        <translation>Metaduomenys</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="33"/>
        <source>GPS map</source>
        <translation>GPS žemėlapis</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="62"/>
        <source>Adjust height dynamically</source>
        <translation>Dinamiškai derinti aukštį</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="72"/>
        <source>Reset size to default</source>
        <translation>Atkurti numatytąjį dydį</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="10"/>
        <source>Window buttons</source>
        <translation>Lango mygtukai</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="79"/>
        <source>Type</source>
        <translation>Tipas</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="84"/>
        <source>Size</source>
        <translation>Dydis</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="94"/>
        <source>Image #</source>
        <translation>Vaizdo Nr.</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="111"/>
        <source>Created</source>
        <translation>Sukurta</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="118"/>
        <source>Last modified</source>
        <translation>Paskutinį kartą keista</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="30"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedMenu.qml" line="24"/>
        <source>Visible labels</source>
        <translation>Matomos etiketės</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedMenu.qml" line="28"/>
        <source>Map service</source>
        <translation>Žemėlapių paslauga</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="277"/>
        <source>Failed</source>
        <translation>Nepavyko</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="277"/>
        <source>The star rating could not be saved.</source>
        <translation>Nepavyko įrašyti žvaigždučių įvertinimo.</translation>
    </message>
</context>
<context>
    <name>navigate</name>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="58"/>
        <source>Navigate to previous image in folder</source>
        <translation>Eiti į ankstesnį aplanko vaizdą</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="72"/>
        <source>Navigate to next image in folder</source>
        <translation>Eiti į kitą aplanko vaizdą</translation>
    </message>
</context>
<context>
    <name>navigation</name>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="113"/>
        <source>No next sibling found.</source>
        <translation>Kito gretimo elemento nerasta.</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="114"/>
        <source>No previous sibling found.</source>
        <translation>Ankstesnio gretimo elemento nerasta.</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="265"/>
        <source>Nothing found</source>
        <translation>Nieko nerasta</translation>
    </message>
</context>
<context>
    <name>other</name>
    <message>
        <location filename="../qml/LMMainWindow.qml" line="634"/>
        <source>This is a beta release and is intended for testing only.</source>
        <translation>Tai beta versija, skirta tik bandymams.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMBackgroundMessageModern.qml" line="20"/>
        <source>Thumbnails</source>
        <extracomment>Label shown at start-up before a file is loaded</extracomment>
        <translation>Miniatiūros</translation>
    </message>
    <message>
        <location filename="../qml/other/LMBackgroundMessageModern.qml" line="22"/>
        <source>Main menu</source>
        <extracomment>Label shown at start-up before a file is loaded</extracomment>
        <translation>Pagrindinis meniu</translation>
    </message>
    <message>
        <location filename="../qml/other/LMBackgroundMessageModern.qml" line="24"/>
        <source>Metadata</source>
        <extracomment>Label shown at start-up before a file is loaded</extracomment>
        <translation>Metaduomenys</translation>
    </message>
    <message>
        <location filename="../qml/other/LMStartMessageModern.qml" line="84"/>
        <location filename="../qml/other/integrated/LMBackgroundMessageIntegrated.qml" line="93"/>
        <source>Open a file</source>
        <extracomment>Part of the message shown in the main view before any image is loaded</extracomment>
        <translation>Atverkite failą</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="91"/>
        <source>Exit face tagging mode</source>
        <translation>Išeiti iš veidų žymėjimo režimo</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="93"/>
        <source>Exit photo sphere</source>
        <translation>Išeiti iš sferinės nuotraukos</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="94"/>
        <source>Enter photo sphere</source>
        <translation>Įeiti į sferinę nuotrauką</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="96"/>
        <source>Exit viewer mode</source>
        <translation>Išeiti iš žiūryklės režimo</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="97"/>
        <source>Enter viewer mode</source>
        <translation>Įjungti žiūryklės režimą</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="114"/>
        <source>Click anywhere to open a file</source>
        <translation>Spustelėkite bet kur, kad atvertumėte failą</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="118"/>
        <source>Select a file</source>
        <translation>Pasirinkite failą</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="142"/>
        <source>Specify zoom level</source>
        <translation>Nurodyti mastelį</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="96"/>
        <source>&amp;File</source>
        <translation>&amp;Failas</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="99"/>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="151"/>
        <source>&amp;Open (browse images)</source>
        <translation>&amp;Atverti (naršyti vaizdus)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="104"/>
        <source>&amp;Settings manager</source>
        <translation>&amp;Nustatymų tvarkytuvė</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="111"/>
        <source>&amp;Quit</source>
        <translation>&amp;Baigti</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="120"/>
        <source>&amp;Navigation</source>
        <translation>Na&amp;ršymas</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="124"/>
        <source>&amp;Next</source>
        <translation>&amp;Kitas</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="131"/>
        <source>&amp;Previous</source>
        <translation>&amp;Ankstesnis</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="138"/>
        <source>&amp;Last</source>
        <translation>&amp;Paskutinis</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="144"/>
        <source>&amp;First</source>
        <translation>P&amp;irmas</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="157"/>
        <source>&amp;Map explorer</source>
        <translation>Ž&amp;emėlapių naršyklė</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="168"/>
        <source>&amp;Image</source>
        <translation>&amp;Vaizdas</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="172"/>
        <source>&amp;Rename</source>
        <translation>&amp;Pervadinti</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="178"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopijuoti</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="184"/>
        <source>&amp;Move</source>
        <translation>Pe&amp;rkelti</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="190"/>
        <source>&amp;Delete</source>
        <translation>Ša&amp;linti</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="197"/>
        <source>&amp;Zoom</source>
        <translation>&amp;Mastelis</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="201"/>
        <source>&amp;In</source>
        <translation>&amp;Didinti</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="208"/>
        <source>&amp;Out</source>
        <translation>&amp;Mažinti</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="215"/>
        <source>&amp;100%</source>
        <translation>&amp;100%</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="222"/>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="248"/>
        <source>&amp;Reset</source>
        <translation>A&amp;tstatyti</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="230"/>
        <source>&amp;Rotate</source>
        <translation>Pa&amp;sukti</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="234"/>
        <source>90° &amp;clockwise</source>
        <translation>90° &amp;pagal laikrodžio rodyklę</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="241"/>
        <source>90° &amp;anticlockwise</source>
        <translation>90° p&amp;rieš laikrodžio rodyklę</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="256"/>
        <source>&amp;Mirror</source>
        <translation>A&amp;tspindėti</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="260"/>
        <source>Horizontal</source>
        <translation>Horizontaliai</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="267"/>
        <source>Vertical</source>
        <translation>Vertikaliai</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="274"/>
        <source>Reset</source>
        <translation>Atstatyti</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="283"/>
        <source>&amp;Tag faces</source>
        <translation>Žymėti &amp;veidus</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="289"/>
        <source>&amp;Copy to clipboard</source>
        <translation>&amp;Kopijuoti į iškarpinę</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="295"/>
        <source>&amp;Detect QR/barcodes</source>
        <translation>&amp;Aptikti QR / brūkšninius kodus</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="305"/>
        <source>&amp;Folder</source>
        <translation>&amp;Aplankas</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="313"/>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="330"/>
        <source>&amp;Setup</source>
        <translation>&amp;Sąranka</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="319"/>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="336"/>
        <source>&amp;Quickstart</source>
        <translation>&amp;Greita pradžia</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="343"/>
        <source>&amp;Find</source>
        <translation>&amp;Ieškoti</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="349"/>
        <source>&amp;Find next</source>
        <translation>Ieškoti &amp;toliau</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="355"/>
        <source>&amp;Filter images</source>
        <translation>&amp;Filtruoti vaizdus</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="362"/>
        <source>&amp;Streaming (Chromecast)</source>
        <translation>T&amp;ransliavimas (Chromecast)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="368"/>
        <source>&amp;Open in default file manager</source>
        <translation>&amp;Atverti numatytojoje failų tvarkytuvėje</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="384"/>
        <source>&amp;Help</source>
        <translation>&amp;Žinynas</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="388"/>
        <source>&amp;Online help</source>
        <translation>Žinynas &amp;internete</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="393"/>
        <source>&amp;About</source>
        <translation>&amp;Apie</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="17"/>
        <source>&amp;Extensions</source>
        <translation>&amp;Plėtiniai</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="20"/>
        <source>Manage extensions</source>
        <translation>Tvarkyti plėtinius</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="79"/>
        <source>Show extension</source>
        <translation>Rodyti plėtinį</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="79"/>
        <source>Toggle extension</source>
        <translation>Perjungti plėtinį</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="84"/>
        <source>Disable extension</source>
        <translation>Išjungti plėtinį</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="84"/>
        <source>Enable extension</source>
        <translation>Įjungti plėtinį</translation>
    </message>
</context>
<context>
    <name>popinpopout</name>
    <message>
        <location filename="../qml/elements/LMPopoutIcon.qml" line="33"/>
        <location filename="../qml/elements/LMTemplateExtensionFloatingPopout.qml" line="227"/>
        <location filename="../qml/elements/LMTemplateExtensionModalPopout.qml" line="245"/>
        <location filename="../qml/elements/LMTemplateModalPopout.qml" line="309"/>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="272"/>
        <source>Merge into main interface</source>
        <translation>Grąžinti į pagrindinę sąsają</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMPopoutIcon.qml" line="34"/>
        <location filename="../qml/elements/LMTemplateExtensionFloating.qml" line="282"/>
        <location filename="../qml/elements/LMTemplateExtensionModal.qml" line="172"/>
        <location filename="../qml/elements/LMTemplateModal.qml" line="259"/>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="273"/>
        <source>Move to its own window</source>
        <translation>Iškelti į atskirą langą</translation>
    </message>
</context>
<context>
    <name>quickinfo</name>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="87"/>
        <source>Click here to show main menu</source>
        <translation>Spustelėkite, kad būtų parodytas pagrindinis meniu</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="99"/>
        <source>Click here to not keep window in foreground</source>
        <translation>Spustelėkite, kad langas nebūtų laikomas priekyje</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="100"/>
        <source>Click here to keep window in foreground</source>
        <translation>Spustelėkite, kad langas būtų laikomas priekyje</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="111"/>
        <source>Click here to enter fullscreen mode</source>
        <translation>Spustelėkite, kad įjungtumėte viso ekrano režimą</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="112"/>
        <source>Click here to exit fullscreen mode</source>
        <translation>Spustelėkite, kad išeitumėte iš viso ekrano režimo</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="122"/>
        <source>Click here to minimize window</source>
        <translation>Spustelėkite, kad sumažintumėte langą</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="134"/>
        <source>Click here to restore window</source>
        <translation>Spustelėkite, kad atkurtumėte langą</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="135"/>
        <source>Click here to maximize window</source>
        <translation>Spustelėkite, kad išdidintumėte langą</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="154"/>
        <source>Click here to close Lumento</source>
        <translation>Spustelėkite, kad užvertumėte Lumento</translation>
    </message>
</context>
<context>
    <name>sendora</name>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="100"/>
        <source>The upload service refused the connection.</source>
        <translation>Įkėlimo paslauga atmetė ryšį.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="101"/>
        <source>The address of the upload service was not found.</source>
        <translation>Įkėlimo paslaugos adresas nerastas.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="102"/>
        <source>The upload service did not answer in time.</source>
        <translation>Įkėlimo paslauga laiku neatsakė.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="103"/>
        <source>No secure connection to the upload service could be made: its certificate is not trusted.</source>
        <translation>Nepavyko užmegzti saugaus ryšio su įkėlimo paslauga: jos sertifikatu nepasitikima.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="104"/>
        <source>The upload service denied the upload. The client id may be wrong.</source>
        <translation>Įkėlimo paslauga atmetė įkėlimą. Galbūt neteisingas kliento ID.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="107"/>
        <source>The upload ended without an answer.</source>
        <translation>Įkėlimas baigėsi be atsakymo.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="109"/>
        <source>The upload service&apos;s answer was far too large to be one; it was not read.</source>
        <translation>Įkėlimo paslaugos atsakymas buvo pernelyg didelis, kad būtų tikras; jis neperskaitytas.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="111"/>
        <source>The upload service returned a link that is not an https:// address; it is neither shown nor kept.</source>
        <translation>Įkėlimo paslauga grąžino nuorodą, kuri nėra https:// adresas; ji nei rodoma, nei išsaugoma.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="112"/>
        <source>The upload failed (network error %1).</source>
        <translation>Įkėlimas nepavyko (tinklo klaida %1).</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="118"/>
        <source>This computer is not connected to a network.</source>
        <translation>Šis kompiuteris neprijungtas prie tinklo.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="120"/>
        <source>The upload service could not be reached, or its certificate is not trusted.</source>
        <translation>Nepavyko pasiekti įkėlimo paslaugos arba jos sertifikatu nepasitikima.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="122"/>
        <source>The upload service gave an answer that could not be understood.</source>
        <translation>Įkėlimo paslauga pateikė nesuprantamą atsakymą.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="124"/>
        <source>Uploading is not available: the extension&apos;s library is missing.</source>
        <translation>Įkėlimas negalimas: trūksta plėtinio bibliotekos.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="127"/>
        <source>There is no file to upload.</source>
        <translation>Nėra įkeltino failo.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="128"/>
        <source>The file could not be read.</source>
        <translation>Nepavyko nuskaityti failo.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="129"/>
        <source>Another upload is still running.</source>
        <translation>Vis dar vyksta kitas įkėlimas.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="130"/>
        <source>The addresses of the upload service must begin with https://.</source>
        <translation>Įkėlimo paslaugos adresai turi prasidėti https://.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="132"/>
        <source>The upload could not start.</source>
        <translation>Nepavyko pradėti įkėlimo.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="135"/>
        <source>The upload was cancelled.</source>
        <translation>Įkėlimo atsisakyta.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="139"/>
        <source>The upload service did not accept the image.</source>
        <translation>Įkėlimo paslauga nepriėmė vaizdo.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="204"/>
        <source>Uploading the image to %1...</source>
        <translation>Vaizdas įkeliamas į %1...</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="205"/>
        <source>The image was uploaded.</source>
        <translation>Vaizdas įkeltas.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="253"/>
        <source>Link copied</source>
        <translation>Nuoroda nukopijuota</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="254"/>
        <location filename="../sendora/extension/qml/SendoraHistoryRow.qml" line="64"/>
        <source>Copy link</source>
        <translation>Kopijuoti nuorodą</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="268"/>
        <source>Past uploads</source>
        <translation>Ankstesni įkėlimai</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="276"/>
        <source>Delete all</source>
        <translation>Šalinti visus</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="283"/>
        <source>Nothing was uploaded yet.</source>
        <translation>Dar nieko neįkelta.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/SendoraHistoryRow.qml" line="71"/>
        <source>Delete</source>
        <translation>Šalinti</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/SendoraSettings.qml" line="26"/>
        <source>Address of the upload service</source>
        <translation>Įkėlimo paslaugos adresas</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/SendoraSettings.qml" line="27"/>
        <source>Address that hands out the client id</source>
        <translation>Adresas, išduodantis kliento ID</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/SendoraSettings.qml" line="28"/>
        <source>Client id (empty: asked of the address above)</source>
        <translation>Kliento ID (tuščia – gaunamas iš aukščiau nurodyto adreso)</translation>
    </message>
</context>
<context>
    <name>settingsmanager</name>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="416"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="318"/>
        <source>music volume during videos with audio:</source>
        <translation>muzikos garsumas leidžiant vaizdo įrašus su garsu:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="421"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="323"/>
        <source>mute</source>
        <translation>išjungti</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="421"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="323"/>
        <source>lower</source>
        <translation>sumažinti</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="422"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="324"/>
        <source>leave unchanged</source>
        <translation>palikti nepakeistą</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="444"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="341"/>
        <source>No music files selected</source>
        <translation>Nepasirinkta muzikos failų</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="522"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="409"/>
        <source>Move file up one position</source>
        <translation>Perkelti failą viena pozicija aukštyn</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="533"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="420"/>
        <source>Move file down one position</source>
        <translation>Perkelti failą viena pozicija žemyn</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="543"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="429"/>
        <source>Delete this file from the list</source>
        <translation>Pašalinti šį failą iš sąrašo</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="554"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="439"/>
        <source>Add music files</source>
        <translation>Pridėti muzikos failų</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="560"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="446"/>
        <source>shuffle order</source>
        <translation>maišyti tvarką</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMAdvancedSlider.qml" line="188"/>
        <source>Enter a value</source>
        <translation>Įveskite reikšmę</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMAdvancedSlider.qml" line="215"/>
        <source>Click to edit</source>
        <translation>Spustelėkite, kad redaguotumėte</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="10"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="16"/>
        <source>dimensions</source>
        <translation>matmenys</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="11"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="15"/>
        <source>image #/#</source>
        <translation>vaizdo Nr. / iš viso</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="12"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="14"/>
        <source>file size</source>
        <translation>failo dydis</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="13"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="13"/>
        <source>file type</source>
        <translation>failo tipas</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="14"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="27"/>
        <source>make</source>
        <translation>gamintojas</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="15"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="28"/>
        <source>model</source>
        <translation>modelis</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="16"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="30"/>
        <source>software</source>
        <translation>programinė įranga</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="17"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="31"/>
        <source>time photo was taken</source>
        <translation>fotografavimo laikas</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="18"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="18"/>
        <source>exposure time</source>
        <translation>išlaikymas</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="19"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="19"/>
        <source>flash</source>
        <translation>blykstė</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="21"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="29"/>
        <source>scene type</source>
        <translation>scenos tipas</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="22"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="20"/>
        <source>focal length</source>
        <translation>židinio nuotolis</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="23"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="21"/>
        <source>f-number</source>
        <translation>F skaičius</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="24"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="25"/>
        <source>light source</source>
        <translation>šviesos šaltinis</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="25"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="24"/>
        <source>keywords</source>
        <translation>raktažodžiai</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="26"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="26"/>
        <source>location</source>
        <translation>vieta</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="27"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="17"/>
        <source>copyright</source>
        <translation>autorių teisės</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="28"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="22"/>
        <source>GPS position</source>
        <translation>GPS padėtis</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="98"/>
        <source>fit thumbnails</source>
        <translation>sutalpinti miniatiūras</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="109"/>
        <source>scale and crop thumbnails</source>
        <translation>keisti miniatiūrų dydį ir apkirpti</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="120"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="141"/>
        <source>same height, varying width</source>
        <translation>vienodas aukštis, skirtingas plotis</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="131"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="150"/>
        <source>keep small thumbnails small</source>
        <translation>mažas miniatiūras palikti mažas</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="146"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="302"/>
        <source>hide when not needed</source>
        <translation>slėpti, kai nereikia</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="157"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="309"/>
        <source>always keep visible</source>
        <translation>visada rodyti</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="168"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="316"/>
        <source>hide when zoomed in</source>
        <translation>slėpti, kai priartinta</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="181"/>
        <source>show filename labels</source>
        <translation>rodyti failų vardų etiketes</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="192"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="110"/>
        <source>show tooltips</source>
        <translation>rodyti patarimus</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="208"/>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="78"/>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="131"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="76"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedMenu.qml" line="32"/>
        <source>Manage in settings manager</source>
        <translation>Tvarkyti nustatymų tvarkytuvėje</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="37"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="337"/>
        <source>hide behind screen edge</source>
        <translation>slėpti už ekrano krašto</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="49"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="346"/>
        <source>use floating element</source>
        <translation>naudoti slankųjį elementą</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="71"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="17"/>
        <source>show</source>
        <translation>rodyti</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="83"/>
        <source>manage window</source>
        <translation>tvarkyti langą</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="90"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="29"/>
        <source>visibility</source>
        <translation>matomumas</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="95"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="32"/>
        <source>always</source>
        <translation>visada</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="102"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="46"/>
        <source>cursor move</source>
        <translation>judinant žymeklį</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="109"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="60"/>
        <source>cursor near top edge</source>
        <translation>žymeklis prie viršutinio krašto</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="115"/>
        <source>position</source>
        <extracomment>The position here refers to the position of the statusinfo, where along the top edge of the window it should be aligned along</extracomment>
        <translation>padėtis</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="117"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="252"/>
        <source>top left</source>
        <translation>viršuje kairėje</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="121"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="252"/>
        <source>top center</source>
        <translation>viršuje centre</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="125"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="252"/>
        <source>top right</source>
        <translation>viršuje dešinėje</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="92"/>
        <source>manage sidebar</source>
        <translation>tvarkyti šoninę juostą</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="96"/>
        <source>move to right edge</source>
        <translation>perkelti prie dešiniojo krašto</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="97"/>
        <source>move to left edge</source>
        <translation>perkelti prie kairiojo krašto</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="101"/>
        <source>close sidebar</source>
        <translation>užverti šoninę juostą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsConfirmUnsaved.qml" line="75"/>
        <source>Unsaved changes</source>
        <translation>Neįrašyti pakeitimai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsConfirmUnsaved.qml" line="85"/>
        <source>The settings on this page have changed. Do you want to apply or discard them?</source>
        <translation>Šio puslapio nustatymai pakeisti. Ar norite juos pritaikyti, ar atmesti?</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsConfirmUnsaved.qml" line="95"/>
        <source>Apply</source>
        <translation>Taikyti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsConfirmUnsaved.qml" line="99"/>
        <source>Discard</source>
        <translation>Atmesti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="13"/>
        <source>Settings Manager</source>
        <translation>Nustatymų tvarkytuvė</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="133"/>
        <source>Apply changes</source>
        <translation>Taikyti pakeitimus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="140"/>
        <source>Revert changes</source>
        <translation>Atšaukti pakeitimus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="509"/>
        <source>auto-save</source>
        <translation>automatinis įrašymas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="520"/>
        <source>compact</source>
        <translation>kompaktiškas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="691"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="273"/>
        <source>Toggle a category</source>
        <translation>Perjungti kategoriją</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="693"/>
        <source>images</source>
        <translation>vaizdai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="693"/>
        <source>archives</source>
        <translation>archyvai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="694"/>
        <source>documents</source>
        <translation>dokumentai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="694"/>
        <source>videos</source>
        <translation>vaizdo įrašai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="699"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="278"/>
        <source>Toggle a plugin</source>
        <translation>Perjungti papildinį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="29"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="21"/>
        <source>Interface</source>
        <translation>Sąsaja</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="30"/>
        <source>Image view</source>
        <translation>Vaizdo rodinys</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="31"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="13"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="354"/>
        <source>Thumbnails</source>
        <translation>Miniatiūros</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="32"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="75"/>
        <source>File types</source>
        <translation>Failų tipai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="33"/>
        <source>Keyboard &amp; Mouse</source>
        <translation>Klaviatūra ir pelė</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="34"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="73"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="92"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="94"/>
        <source>Manage</source>
        <translation>Tvarkymas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="35"/>
        <source>Extensions</source>
        <translation>Plėtiniai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="36"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="22"/>
        <source>Other</source>
        <translation>Kita</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="40"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="53"/>
        <source>Overall Interface</source>
        <translation>Bendroji sąsaja</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="41"/>
        <source>Window mode</source>
        <translation>Lango režimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="42"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="191"/>
        <source>Window buttons</source>
        <translation>Lango mygtukai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="43"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="149"/>
        <source>Accent color</source>
        <translation>Akcento spalva</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="44"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="54"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="62"/>
        <source>Font weight</source>
        <translation>Šrifto storis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="45"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="55"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="147"/>
        <source>Background</source>
        <translation>Fonas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="46"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="56"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="51"/>
        <source>Notification</source>
        <translation>Pranešimai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="47"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="107"/>
        <source>Popout</source>
        <translation>Atskiri langai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="48"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="120"/>
        <source>Edges</source>
        <translation>Kraštai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="49"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="57"/>
        <source>Context Menu</source>
        <translation>Kontekstinis meniu</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="50"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="58"/>
        <source>Status Info</source>
        <translation>Būsenos informacija</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="62"/>
        <source>Look</source>
        <translation>Išvaizda</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="63"/>
        <source>Interaction</source>
        <translation>Sąveika</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="64"/>
        <source>File list</source>
        <translation>Failų sąrašas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="65"/>
        <source>Image processing</source>
        <translation>Vaizdų apdorojimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="66"/>
        <source>Cache and Preloading</source>
        <translation>Podėlis ir išankstinis įkėlimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="67"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="15"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="17"/>
        <source>Metadata</source>
        <translation>Metaduomenys</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="68"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="85"/>
        <source>Face tags</source>
        <translation>Veidų žymos</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="70"/>
        <source>Image</source>
        <translation>Vaizdas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="71"/>
        <source>Information</source>
        <translation>Informacija</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="72"/>
        <source>Thumbnail bar</source>
        <translation>Miniatiūrų juosta</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="76"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="36"/>
        <source>Animated images</source>
        <translation>Animuoti vaizdai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="77"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesRAW.qml" line="35"/>
        <source>RAW images</source>
        <translation>RAW vaizdai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="78"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="45"/>
        <source>Archives</source>
        <translation>Archyvai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="79"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="85"/>
        <source>Documents</source>
        <translation>Dokumentai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="80"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="59"/>
        <source>Videos</source>
        <translation>Vaizdo įrašai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="81"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="36"/>
        <source>Motion/Live photos</source>
        <translation>Judančios nuotraukos</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="82"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="55"/>
        <source>Photo spheres</source>
        <translation>Sferinės nuotraukos</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="84"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="95"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="620"/>
        <source>Shortcuts</source>
        <translation>Spartieji klavišai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="85"/>
        <source>External Shortcuts</source>
        <translation>Išoriniai spartieji klavišai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="86"/>
        <source>Duplicate Shortcuts</source>
        <translation>Pasikartojantys spartieji klavišai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="87"/>
        <source>Extra mouse settings</source>
        <translation>Papildomi pelės nustatymai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="88"/>
        <source>Extra keyboard settings</source>
        <translation>Papildomi klaviatūros nustatymai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="90"/>
        <source>Session handling</source>
        <translation>Seanso tvarkymas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="91"/>
        <source>Tray icon</source>
        <translation>Dėklo piktograma</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="97"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="13"/>
        <source>File dialog</source>
        <translation>Failų dialogas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="98"/>
        <source>Slideshow</source>
        <translation>Skaidrių peržiūra</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="99"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="14"/>
        <source>Map explorer</source>
        <translation>Žemėlapių naršyklė</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/elements/LMSettingFiletypesToggle.qml" line="35"/>
        <source>Click to close</source>
        <translation>Spustelėkite, kad užvertumėte</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/elements/LMSettingFiletypesToggle.qml" line="79"/>
        <location filename="../qml/settingsmanager/elements/LMSettingFiletypesToggle.qml" line="110"/>
        <source>Click to enable</source>
        <translation>Spustelėkite, kad įjungtumėte</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/elements/LMSettingFiletypesToggle.qml" line="80"/>
        <source>Click to disable</source>
        <translation>Spustelėkite, kad išjungtumėte</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/elements/LMSettingsResetButton.qml" line="21"/>
        <source>reset to default values</source>
        <translation>atkurti numatytąsias reikšmes</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsFailedRow.qml" line="64"/>
        <source>Trusted: restart Lumento to use this extension.</source>
        <translation>Patikimas: paleiskite Lumento iš naujo, kad galėtumėte naudoti šį plėtinį.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsFailedRow.qml" line="77"/>
        <source>Trust this extension</source>
        <extracomment>Trust here refers to trusting an unverified extension to run.</extracomment>
        <translation>Pasitikėti šiuo plėtiniu</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="9"/>
        <source>Version</source>
        <translation>Versija</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="10"/>
        <source>Author</source>
        <translation>Autorius</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="11"/>
        <source>Contact</source>
        <translation>Kontaktai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="12"/>
        <source>Website:</source>
        <translation>Svetainė:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="13"/>
        <source>Loaded from</source>
        <translation>Įkelta iš</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="135"/>
        <source>Trust extension?</source>
        <translation>Pasitikėti plėtiniu?</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="136"/>
        <source>Name:</source>
        <translation>Pavadinimas:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="137"/>
        <source>Are you sure you want to enable this extension? This will take effect the next time you start Lumento.</source>
        <translation>Ar tikrai norite įjungti šį plėtinį? Tai įsigalios kitą kartą paleidus Lumento.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="160"/>
        <source>Extension updated. It stays disabled until the next start of Lumento.</source>
        <translation>Plėtinys atnaujintas. Jis lieka išjungtas iki kito Lumento paleidimo.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="161"/>
        <source>Extension successfully installed.</source>
        <translation>Plėtinys sėkmingai įdiegtas.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="162"/>
        <source>Extension failed to install.</source>
        <translation>Plėtinio įdiegti nepavyko.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="163"/>
        <source>Extension was not installed.</source>
        <translation>Plėtinys neįdiegtas.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="164"/>
        <source>Extensions support not available.</source>
        <translation>Plėtinių palaikymas negalimas.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="165"/>
        <source>Extension was installed but not all files could be extracted. It might not work properly.</source>
        <translation>Plėtinys įdiegtas, bet ne visus failus pavyko išskleisti. Jis gali veikti netinkamai.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="177"/>
        <source>It is not verified, so it cannot be used yet: trust it above under &quot;Unavailable extensions&quot;, then restart Lumento.</source>
        <translation>Jis nepatikrintas, todėl kol kas negali būti naudojamas: pasitikėkite juo aukščiau, skiltyje „Negalimi plėtiniai“, tada paleiskite Lumento iš naujo.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="178"/>
        <source>It is listed above, disabled: tick it and apply the changes to use it.</source>
        <translation>Jis išvardytas aukščiau kaip išjungtas: pažymėkite jį ir pritaikykite pakeitimus, kad galėtumėte naudoti.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="211"/>
        <source>Result:</source>
        <translation>Rezultatas:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="216"/>
        <source>Available extensions</source>
        <translation>Galimi plėtiniai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="218"/>
        <source>The capabilities of Lumento can be increased with various extensions. Here you can find a list of extensions currently known to Lumento and you can choose which one should be enabled. Some extensions come with additional settings that can be accessed by clicking on their entry. The trust status of an unverified extension that was trusted in the past can also be revoked here.</source>
        <translation>Lumento galimybes galima išplėsti įvairiais plėtiniais. Čia pateikiamas šiuo metu Lumento žinomų plėtinių sąrašas ir galite pasirinkti, kuriuos įjungti. Kai kurie plėtiniai turi papildomų nustatymų, kuriuos galima pasiekti spustelėjus jų įrašą. Čia taip pat galima atšaukti anksčiau suteiktą pasitikėjimą nepatikrintu plėtiniu.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="226"/>
        <source>Note that for non-system extensions the shared library files are not part of the verification!</source>
        <translation>Atminkite, kad nesisteminių plėtinių bendrųjų bibliotekų failai netikrinami!</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="241"/>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcuts.qml" line="108"/>
        <source>No extensions installed</source>
        <translation>Neįdiegta jokių plėtinių</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="253"/>
        <source>Enable all</source>
        <translation>Įjungti visus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="262"/>
        <source>Disable all</source>
        <translation>Išjungti visus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="280"/>
        <source>Unavailable extensions</source>
        <translation>Negalimi plėtiniai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="282"/>
        <source>These extensions were found in the relevant locations but they failed their verification check. If you know the source of an extension you can manually force-enable any one of them. Note that you need to restart Lumento for an untrusted but allowed extension to be loaded.</source>
        <translation>Šie plėtiniai rasti atitinkamose vietose, tačiau neišlaikė patikrinimo. Jei žinote plėtinio šaltinį, bet kurį iš jų galite įjungti priverstinai. Atminkite, kad nepatikimas, bet leistas plėtinys bus įkeltas tik paleidus Lumento iš naujo.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="299"/>
        <source>Install extension</source>
        <translation>Įdiegti plėtinį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="300"/>
        <source>Lumento can be extended with new extensions. Please be careful with where you get any extension and make sure that you trust its origin before installing anything.</source>
        <translation>Lumento galima papildyti naujais plėtiniais. Būkite atsargūs, iš kur gaunate plėtinius, ir prieš ką nors diegdami įsitikinkite, kad pasitikite jų kilme.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="305"/>
        <source>Select and install extension</source>
        <translation>Pasirinkti ir įdiegti plėtinį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManageRow.qml" line="33"/>
        <source>This is a system extension.</source>
        <translation>Tai sisteminis plėtinys.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManageRow.qml" line="88"/>
        <source>Click here to show extension specific settings.</source>
        <translation>Spustelėkite čia, kad būtų parodyti plėtinio nustatymai.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManageRow.qml" line="109"/>
        <source>Click here to enable/disable extension.</source>
        <translation>Spustelėkite čia, kad įjungtumėte / išjungtumėte plėtinį.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManageRow.qml" line="158"/>
        <source>Revoke trust</source>
        <extracomment>Trust here refers to trusting an unverified extension to run.</extracomment>
        <translation>Atšaukti pasitikėjimą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcuts.qml" line="91"/>
        <source>Extension Shortcuts</source>
        <translation>Plėtinių spartieji klavišai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcuts.qml" line="93"/>
        <source>Every extension can have a shortcut associated with it. Triggering the shortcut will either show/hide the floating extension or show a modal extension. If a shortcut is also in use for any internal function, then that action will have priority and the extension will not be activated.</source>
        <translation>Kiekvienam plėtiniui galima priskirti spartųjį klavišą. Jį paspaudus, slankusis plėtinys parodomas arba paslepiamas, arba parodomas modalinis plėtinys. Jei spartusis klavišas naudojamas ir kuriai nors vidinei funkcijai, pirmenybė teikiama tam veiksmui, o plėtinys neaktyvinamas.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcutsRow.qml" line="142"/>
        <source>The chosen shortcut (%1) is already in use by another extension.</source>
        <translation>Pasirinktas spartusis klavišas (%1) jau naudojamas kito plėtinio.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcutsRow.qml" line="148"/>
        <source>This shortcut is already in use by another extension and will not do anything.</source>
        <translation>Šis spartusis klavišas jau naudojamas kito plėtinio ir nieko nedarys.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcutsRow.qml" line="154"/>
        <source>The chosen shortcut (%1) is already in use internally and cannot be used.</source>
        <translation>Pasirinktas spartusis klavišas (%1) jau naudojamas viduje, todėl jo naudoti negalima.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcutsRow.qml" line="160"/>
        <source>This shortcut is already in use internally and will not do anything.</source>
        <translation>Šis spartusis klavišas jau naudojamas viduje ir nieko nedarys.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="38"/>
        <source>Lumento can show controls for animated images that allow for stepping through an animated image frame by frame, jumping to a specific frame, and play/pause the animation. Additionally it is possible to force the left/right arrow keys to load the previous/next frame and/or use the space key to play/pause the animation, no matter what shortcut action is set to these keys.</source>
        <translation>Lumento gali rodyti animuotų vaizdų valdiklius, leidžiančius peržiūrėti animaciją kadras po kadro, peršokti į konkretų kadrą ir paleisti ar pristabdyti animaciją. Be to, galima priversti rodyklių kairėn / dešinėn klavišus įkelti ankstesnį / kitą kadrą ir (arba) tarpo klavišą paleisti ar pristabdyti animaciją, nepaisant to, kokie sparčiųjų klavišų veiksmai šiems klavišams priskirti.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="43"/>
        <source>show floating controls for animated images</source>
        <translation>rodyti slankiuosius animuotų vaizdų valdiklius</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="49"/>
        <source>use left/right arrow to load previous/next frame</source>
        <translation>rodyklėmis kairėn / dešinėn įkelti ankstesnį / kitą kadrą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="55"/>
        <source>Always use space key to play/pause animation</source>
        <translation>Tarpo klavišu visada paleisti / pristabdyti animaciją</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="47"/>
        <source>Lumento allows the browsing of all images contained in an archive file (ZIP, RAR, etc.) as if they all are located in a folder. By default, Lumento uses Libarchive for this purpose, but for RAR archives in particular Lumento can call the external tool unrar to load and display the archive and its contents. Note that this requires unrar to be installed and located in your path.</source>
        <translation>Lumento leidžia naršyti visus archyvo faile (ZIP, RAR ir kt.) esančius vaizdus taip, lyg jie būtų aplanke. Pagal numatytuosius nustatymus tam naudojama Libarchive, tačiau RAR archyvams Lumento gali iškviesti išorinę priemonę unrar, kuri įkelia ir parodo archyvą bei jo turinį. Atminkite, kad tam unrar turi būti įdiegta ir pasiekiama jūsų kelyje (PATH).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="52"/>
        <source>use external tool: unrar</source>
        <translation>naudoti išorinę priemonę: unrar</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="62"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesFeatureNotice.qml" line="9"/>
        <source>This feature is not supported by your build of Lumento.</source>
        <translation>Šios funkcijos jūsų Lumento versija nepalaiko.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="66"/>
        <source>Navigation</source>
        <translation>Naršymas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="67"/>
        <source>When an archive is loaded it is possible to browse through the contents of such a file either through floating controls that show up when the archive contains more than one file, or by entering the viewer mode. When the viewer mode is activated all files in the archive are loaded as thumbnails. The viewer mode can be activated by shortcut or through a small button located below the status info and as part of the floating controls.</source>
        <translation>Įkėlus archyvą, jo turinį galima naršyti slankiaisiais valdikliais, kurie pasirodo, kai archyve yra daugiau nei vienas failas, arba įjungus žiūryklės režimą. Įjungus žiūryklės režimą, visi archyvo failai įkeliami kaip miniatiūros. Žiūryklės režimą galima įjungti sparčiuoju klavišu arba mažu mygtuku, esančiu po būsenos informacija ir tarp slankiųjų valdiklių.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="72"/>
        <source>show floating controls for archives</source>
        <translation>rodyti slankiuosius archyvų valdiklius</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="78"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="97"/>
        <source>use left/right arrow to load previous/next page</source>
        <translation>rodyklėmis kairėn / dešinėn įkelti ankstesnį / kitą puslapį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="84"/>
        <source>Escape key leaves archive viewer</source>
        <translation>Klavišas Escape išeina iš archyvo žiūryklės</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="90"/>
        <source>Show button to exit archive viewer</source>
        <translation>Rodyti mygtuką išeiti iš archyvo žiūryklės</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="96"/>
        <source>Automatically enter archive viewer</source>
        <translation>Automatiškai įjungti archyvo žiūryklę</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="102"/>
        <source>Automatically enter comic book viewer</source>
        <translation>Automatiškai įjungti komiksų žiūryklę</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="114"/>
        <source>Loading Archives</source>
        <translation>Archyvų įkėlimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="115"/>
        <source>By default, Lumento loads any archive it can find and checks it for any supported file type. This can take a few seconds with very large archives (multiple Gigabytes). In situations where such large archives are common, it might be preferential to skip over archives of a certain size, or to limit the number of files that are listed from inside the archive.</source>
        <translation>Pagal numatytuosius nustatymus Lumento įkelia kiekvieną rastą archyvą ir ieško jame palaikomų failų tipų. Labai dideliems archyvams (keli gigabaitai) tai gali užtrukti kelias sekundes. Jei tokie dideli archyvai dažni, gali būti geriau praleisti tam tikro dydžio archyvus arba apriboti iš archyvo išvardijamų failų skaičių.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="120"/>
        <source>Ignore archives larger than this size:</source>
        <translation>Nepaisyti archyvų, didesnių nei:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="136"/>
        <source>Do not load more than this many files:</source>
        <translation>Įkelti ne daugiau failų nei:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="46"/>
        <source>Lumento can show PDF and Postscript documents alongside your images, you can even enter a multi-page document and browse its pages as if they were images in a folder. The quality setting here - specified in dots per inch (dpi) - affects the resolution and speed of loading such pages.</source>
        <translation>Lumento gali rodyti PDF ir Postscript dokumentus kartu su vaizdais; galite net atverti kelių puslapių dokumentą ir naršyti jo puslapius tarsi aplanko vaizdus. Čia esantis kokybės nustatymas, nurodomas taškais colyje (dpi), lemia tokių puslapių skyrą ir įkėlimo spartą.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="52"/>
        <source>quality:</source>
        <translation>kokybė:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="61"/>
        <source>Escape key leaves document viewer</source>
        <translation>Klavišas Escape išeina iš dokumentų žiūryklės</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="67"/>
        <source>Show button to exit document viewer</source>
        <translation>Rodyti mygtuką išeiti iš dokumentų žiūryklės</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="73"/>
        <source>Automatically enter document viewer</source>
        <translation>Automatiškai įjungti dokumentų žiūryklę</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="86"/>
        <source>When a document is loaded it is possible to navigate through the pages of such a file either through floating controls that show up when the document contains more than one page, or by entering the viewer mode. When the viewer mode is activated all pages are loaded as thumbnails. The viewer mode can be activated by shortcut or through a small button located below the status info and as part of the floating navigation.</source>
        <translation>Įkėlus dokumentą, jo puslapius galima naršyti slankiaisiais valdikliais, kurie pasirodo, kai dokumente yra daugiau nei vienas puslapis, arba įjungus žiūryklės režimą. Įjungus žiūryklės režimą, visi puslapiai įkeliami kaip miniatiūros. Žiūryklės režimą galima įjungti sparčiuoju klavišu arba mažu mygtuku, esančiu po būsenos informacija ir tarp slankiųjų naršymo valdiklių.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="91"/>
        <source>show floating controls for documents</source>
        <translation>rodyti slankiuosius dokumentų valdiklius</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="288"/>
        <source>Enable everything</source>
        <translation>Įjungti viską</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="295"/>
        <source>%1 file formats are enabled across %2 plugins.</source>
        <translation>Įjungta failų formatų: %1 (papildinių: %2).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="310"/>
        <source>Search by description or file ending</source>
        <translation>Ieškoti pagal aprašą arba failo prievardį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="318"/>
        <source>Search by image library or category</source>
        <translation>Ieškoti pagal vaizdų biblioteką arba kategoriją</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="332"/>
        <source>Increase the window size for better seeing all the details.</source>
        <translation>Padidinkite langą, kad geriau matytumėte visas detales.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="493"/>
        <source>Click to disable plugin:</source>
        <translation>Spustelėkite, kad išjungtumėte papildinį:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="494"/>
        <source>Click to enable plugin:</source>
        <translation>Spustelėkite, kad įjungtumėte papildinį:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="496"/>
        <source>format not supported by this plugin</source>
        <translation>šis papildinys formato nepalaiko</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="38"/>
        <source>Both Apple and Android devices can connect a short video clip to photos. Apple refers to this as Apple Live Photo, and Google refers to it as Motion Photo (or sometimes Micro Video). Apple stores small video files next to the image files that have the same filename but different file ending. Android embeds these video files in the image file. If the former is enabled, Lumento will hide the video files from the file list and automatically load them when the connected image file is loaded. If the latter is enabled Lumento will try to extract and show the video file once the respective image file is loaded. All of this is done asynchronously and should not cause any slowdown. Lumento can also show a small play/pause button in the bottom right corner of the window, and it can force the space bar to always play/pause the detected video.</source>
        <translation>Tiek Apple, tiek Android įrenginiai prie nuotraukų gali pridėti trumpą vaizdo klipą. Apple tai vadina Apple Live Photo, o Google – Motion Photo (kartais Micro Video). Apple mažus vaizdo failus laiko šalia vaizdo failų tuo pačiu vardu, bet kitu prievardžiu. Android šiuos vaizdo failus įterpia į patį vaizdo failą. Įjungus pirmąją parinktį, Lumento paslėps vaizdo failus failų sąraše ir automatiškai juos įkels, kai bus įkeltas susietas vaizdo failas. Įjungus antrąją, Lumento bandys išskleisti ir parodyti vaizdo failą, kai bus įkeltas atitinkamas vaizdo failas. Visa tai atliekama asinchroniškai ir neturėtų sulėtinti darbo. Lumento taip pat gali rodyti mažą leidimo / pristabdymo mygtuką apatiniame dešiniajame lango kampe ir priversti tarpo klavišą visada paleisti / pristabdyti aptiktą vaizdo įrašą.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="48"/>
        <source>Look for Apple Live Photos</source>
        <translation>Ieškoti Apple Live Photos</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="54"/>
        <source>Look for Google Motion Photos</source>
        <translation>Ieškoti Google Motion Photos</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="64"/>
        <source>Show small play/pause/autoplay button in bottom right corner of window</source>
        <translation>Rodyti mažą leidimo / pristabdymo / automatinio leidimo mygtuką apatiniame dešiniajame lango kampe</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="70"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="88"/>
        <source>Always use space key to play/pause videos</source>
        <translation>Tarpo klavišu visada paleisti / pristabdyti vaizdo įrašus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesRAW.qml" line="37"/>
        <source>Some RAW images have embedded thumbnail images. If available, Lumento will always use those for generating a thumbnail image. Some embedded thumbnails are even as large as the actual RAW image. In that case, Lumento can simply load those embedded images instead of the full RAW image. This can result in much faster load times.</source>
        <translation>Kai kuriuose RAW vaizduose yra įterptų miniatiūrų. Jei jų yra, Lumento miniatiūroms kurti visada naudoja jas. Kai kurios įterptosios miniatiūros yra net tokio pat dydžio kaip tikrasis RAW vaizdas. Tokiu atveju Lumento gali tiesiog įkelti įterptąjį vaizdą vietoj viso RAW vaizdo. Taip vaizdai gali būti įkeliami daug greičiau.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesRAW.qml" line="42"/>
        <source>use embedded image if available</source>
        <translation>naudoti įterptąjį vaizdą, jei yra</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="57"/>
        <source>Lumento can check whether the current image is a photo sphere by analyzing its metadata. If a equirectangular projection is detected, the photo sphere will be loaded instead of a flat image. In addition, the arrow keys can optionally be forced to be used for moving around the sphere regardless of which shortcut actions they are set to. Both partial photo spheres and 360 degree views are supported.</source>
        <translation>Lumento gali patikrinti, ar dabartinis vaizdas yra sferinė nuotrauka, išanalizavęs jo metaduomenis. Aptikus lygiastačiakampę projekciją, vietoj plokščio vaizdo įkeliama sferinė nuotrauka. Be to, galima priversti rodyklių klavišus judinti sferą, nepaisant to, kokie sparčiųjų klavišų veiksmai jiems priskirti. Palaikomos tiek dalinės sferinės nuotraukos, tiek 360 laipsnių vaizdai.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="69"/>
        <source>Enter photo spheres:</source>
        <translation>Įeiti į sferines nuotraukas:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="75"/>
        <source>automatically</source>
        <translation>automatiškai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="75"/>
        <source>through central big button</source>
        <translation>dideliu mygtuku centre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="76"/>
        <source>never</source>
        <translation>niekada</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="83"/>
        <source>show floating controls for photo spheres</source>
        <translation>rodyti slankiuosius sferinių nuotraukų valdiklius</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="89"/>
        <source>use arrow keys for moving around photo spheres</source>
        <translation>rodyklių klavišais judėti sferinėje nuotraukoje</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="95"/>
        <source>Escape key leaves manually entered photo sphere</source>
        <translation>Klavišas Escape išeina iš rankiniu būdu atvertos sferinės nuotraukos</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="102"/>
        <source>perform short panning animation after loading photo spheres</source>
        <translation>įkėlus sferinę nuotrauką, atlikti trumpą panoraminę animaciją</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="109"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="98"/>
        <source>All animations are currently disabled globally.</source>
        <translation>Šiuo metu visos animacijos visuotinai išjungtos.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="61"/>
        <source>Lumento can treat video files the same as image files, as long as the respective video formats are enabled. There are a few settings available for managing how videos behave in Lumento: Whether they should autoplay when loaded, whether they should loop from the beginning when the end is reached, whether to prefer libmpv (if available) or Qt for video playback, and which video thumbnail generator to use.</source>
        <translation>Lumento gali vaizdo failus traktuoti taip pat kaip vaizdų failus, jei atitinkami vaizdo formatai įjungti. Keliais nustatymais galima valdyti, kaip vaizdo įrašai elgiasi Lumento: ar jie automatiškai paleidžiami įkėlus, ar pasibaigę kartojami iš pradžių, ar vaizdo įrašams leisti pirmenybė teikiama libmpv (jei yra), ar Qt, ir kuris vaizdo miniatiūrų generatorius naudojamas.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="67"/>
        <source>Autoplay</source>
        <translation>Automatinis leidimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="74"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="219"/>
        <source>Loop</source>
        <translation>Kartoti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="81"/>
        <source>Always use left/right arrow keys to jump back/ahead in videos</source>
        <translation>Rodyklių kairėn / dešinėn klavišais visada peršokti vaizdo įraše atgal / pirmyn</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="99"/>
        <source>Multimedia backend:</source>
        <translation>Multimedijos posistemė:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="119"/>
        <source>Video thumbnail generator:</source>
        <translation>Vaizdo įrašų miniatiūrų generatorius:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsColorProfileRow.qml" line="98"/>
        <source>Remove imported color profile</source>
        <translation>Šalinti importuotą spalvų profilį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="42"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="154"/>
        <source>Cache</source>
        <translation>Podėlis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="44"/>
        <source>Whenever an image is loaded in full, Lumento caches such images in order to greatly improve performance if that same image is shown again soon after. This is done up to a certain memory limit after which the first images in the cache will be removed again to free up the required memory. Depending on the amount of memory available on the system, a higher value can lead to an improved user experience.</source>
        <translation>Kai vaizdas įkeliamas visas, Lumento jį laiko podėlyje, kad gerokai paspartintų darbą, jei tas pats vaizdas netrukus vėl rodomas. Tai daroma iki tam tikros atminties ribos, kurią pasiekus pirmieji podėlio vaizdai pašalinami, kad būtų atlaisvinta reikalinga atmintis. Priklausomai nuo sistemoje esamos atminties, didesnė reikšmė gali pagerinti naudojimo patirtį.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="53"/>
        <source>cache size:</source>
        <translation>podėlio dydis:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="67"/>
        <source>Preloading</source>
        <translation>Išankstinis įkėlimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="68"/>
        <source>The number of images in both directions (previous and next) that should be preloaded in the background. Images are not preloaded until the main image has been displayed. This improves navigating through all images in the folder, but the tradeoff is an increased memory consumption. It is recommended to keep this at a low number.</source>
        <translation>Vaizdų skaičius abiem kryptimis (ankstesnių ir kitų), kurie turėtų būti iš anksto įkeliami fone. Vaizdai iš anksto neįkeliami, kol neparodomas pagrindinis vaizdas. Taip paspartinamas visų aplanko vaizdų naršymas, tačiau padidėja atminties sąnaudos. Rekomenduojama palikti mažą skaičių.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="89"/>
        <source>only current image will be loaded</source>
        <translation>bus įkeltas tik dabartinis vaizdas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="90"/>
        <source>preload 1 image in both directions</source>
        <translation>iš anksto įkelti po 1 vaizdą abiem kryptimis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="91"/>
        <source>preload %1 images in both directions</source>
        <translation>iš anksto įkelti abiem kryptimis vaizdų: %1</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="87"/>
        <source>Lumento can read face tags stored in its metadata. It offers a great deal of flexibility in how and when the face tags are shown. It is also possible to remove and add face tags using the face tagger interface (accessible through the context menu or by shortcut).</source>
        <translation>Lumento gali nuskaityti metaduomenyse saugomas veidų žymas. Galima lanksčiai nustatyti, kaip ir kada veidų žymos rodomos. Veidų žymas taip pat galima šalinti ir pridėti veidų žymėjimo sąsaja (pasiekiama per kontekstinį meniu arba sparčiuoju klavišu).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="94"/>
        <source>show face tags</source>
        <translation>rodyti veidų žymas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="107"/>
        <source>always show all</source>
        <translation>visada rodyti visas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="114"/>
        <source>show one on hover</source>
        <translation>užvedus rodyti vieną</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="121"/>
        <source>show all on hover</source>
        <translation>užvedus rodyti visas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="140"/>
        <source>Look of face tags</source>
        <translation>Veidų žymų išvaizda</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="141"/>
        <source>It is possible to adjust the border shown around tagged faces and the font size used for the displayed name. For the border, not only the width but also the color can be specified.</source>
        <translation>Galima pakeisti rėmelį aplink pažymėtus veidus ir rodomo vardo šrifto dydį. Rėmeliui galima nurodyti ne tik plotį, bet ir spalvą.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="150"/>
        <source>font size:</source>
        <translation>šrifto dydis:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="159"/>
        <source>show border around face tags</source>
        <translation>rodyti rėmelį aplink veidų žymas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="176"/>
        <source>border width:</source>
        <translation>rėmelio plotis:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="185"/>
        <source>color:</source>
        <translation>spalva:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="47"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="150"/>
        <source>Sort images</source>
        <translation>Vaizdų rikiavimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="49"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="152"/>
        <source>Images in a folder can be sorted in different ways. Once a folder is loaded it is possible to further sort a folder in several advanced ways using the menu option for sorting.</source>
        <translation>Aplanko vaizdus galima rikiuoti įvairiais būdais. Įkėlus aplanką, jį galima papildomai rikiuoti keliais išplėstiniais būdais meniu rikiavimo parinktimi.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="59"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="160"/>
        <source>Sort by:</source>
        <translation>Rikiuoti pagal:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="65"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="12"/>
        <source>natural name</source>
        <translation>natūralų vardą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="65"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="67"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="13"/>
        <source>name</source>
        <translation>vardą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="65"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="67"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="13"/>
        <source>time</source>
        <translation>laiką</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="66"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="68"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="14"/>
        <source>size</source>
        <translation>dydį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="66"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="68"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="14"/>
        <source>type</source>
        <translation>tipą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="79"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="174"/>
        <source>ascending order</source>
        <translation>didėjimo tvarka</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="85"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="180"/>
        <source>descending order</source>
        <translation>mažėjimo tvarka</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="101"/>
        <source>Looping</source>
        <translation>Ciklas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="102"/>
        <source>When loading an image Lumento loads all images in the folder as thumbnails for easy navigation. When Lumento reaches the end of the list of files, it can either stop right there or loop back to the other end of the list and keep going.</source>
        <translation>Įkeldamas vaizdą, Lumento įkelia visus aplanko vaizdus kaip miniatiūras, kad būtų patogu naršyti. Pasiekęs failų sąrašo pabaigą, Lumento gali ten sustoti arba grįžti į kitą sąrašo galą ir tęsti.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="109"/>
        <source>Loop around</source>
        <translation>Tęsti ratu</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="88"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="337"/>
        <source>Import color profile</source>
        <translation>Importuoti spalvų profilį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="89"/>
        <source>The color profile could not be imported.</source>
        <translation>Nepavyko importuoti spalvų profilio.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="152"/>
        <source>Transparency marker</source>
        <translation>Skaidrumo žymėjimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="154"/>
        <source>When an image contains transparent areas, then that area can be left transparent resulting in the background of Lumento to show. Alternatively, it is possible to show a checkerboard pattern behind the image, exposing the transparent areas of an image much clearer.</source>
        <translation>Jei vaizde yra skaidrių sričių, jas galima palikti skaidrias – tada matomas Lumento fonas. Arba už vaizdo galima rodyti šachmatų lentos raštą, kuris daug aiškiau parodo skaidrias vaizdo sritis.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="161"/>
        <source>show checkerboard pattern</source>
        <translation>rodyti šachmatų lentos raštą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="174"/>
        <source>Color profiles</source>
        <translation>Spalvų profiliai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="175"/>
        <source>There are a variety of options available for handling color profiles. Depending on availability, Lumento can use a possibly embedded color profile or apply a custom selected default color profile, and it can offer a customized selection of color profiles through the context menu for choosing a different profile on-the-fly.</source>
        <translation>Spalvų profiliams tvarkyti yra įvairių parinkčių. Priklausomai nuo galimybių, Lumento gali naudoti įterptą spalvų profilį arba pritaikyti pasirinktą numatytąjį spalvų profilį, o kontekstiniame meniu gali siūlyti pasirinktų spalvų profilių sąrašą, kad profilį būtų galima pakeisti iškart.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="182"/>
        <source>Enable color profile management</source>
        <translation>Įjungti spalvų profilių valdymą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="195"/>
        <source>Look for and load embedded color profiles</source>
        <translation>Ieškoti ir įkelti įterptus spalvų profilius</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="205"/>
        <source>Change default color profile</source>
        <translation>Keisti numatytąjį spalvų profilį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="213"/>
        <source>(no default color profile)</source>
        <translation>(nėra numatytojo spalvų profilio)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="225"/>
        <source>Select which color profiles should be offered through the context menu:</source>
        <translation>Pasirinkite, kurie spalvų profiliai turi būti siūlomi kontekstiniame meniu:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="241"/>
        <source>Filter color profiles</source>
        <translation>Filtruoti spalvų profilius</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="313"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="191"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="230"/>
        <source>Select all</source>
        <translation>Žymėti visus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="320"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="198"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="237"/>
        <source>Select none</source>
        <translation>Nežymėti nieko</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="327"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="205"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="244"/>
        <source>Invert</source>
        <translation>Invertuoti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="103"/>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="270"/>
        <source>Zoom</source>
        <translation>Mastelis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="105"/>
        <source>Lumento allows for a great deal of flexibility in viewing images at the perfect size. Additionally it allows for control of how fast the zoom happens (both in relative and absolute terms), and if there is a minimum/maximum zoom level at which it should always stop no matter what. Note that the maximum zoom level is the absolute zoom level, the minimum zoom level is relative to the default zoom level (the zoom level when the image is first loaded).</source>
        <translation>Lumento leidžia labai lanksčiai peržiūrėti vaizdus tinkamiausiu dydžiu. Be to, galima nustatyti, kaip greitai keičiamas mastelis (tiek santykinai, tiek absoliučiai), ir ar yra mažiausias / didžiausias mastelis, ties kuriuo visada sustojama. Atminkite, kad didžiausias mastelis yra absoliutus, o mažiausias – santykinis numatytojo mastelio (mastelio, kai vaizdas įkeliamas pirmą kartą) atžvilgiu.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="119"/>
        <source>zoom speed:</source>
        <translation>mastelio keitimo greitis:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="133"/>
        <source>relative zoom speed</source>
        <translation>santykinis mastelio keitimo greitis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="140"/>
        <source>absolute zoom speed</source>
        <translation>absoliutus mastelio keitimo greitis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="156"/>
        <source>minimum zoom</source>
        <translation>mažiausias mastelis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="178"/>
        <source>maximum zoom</source>
        <translation>didžiausias mastelis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="201"/>
        <source>Zoom to/from:</source>
        <translation>Mastelio keitimo centras:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="206"/>
        <source>mouse position</source>
        <translation>pelės žymeklis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="212"/>
        <source>image center</source>
        <translation>vaizdo centras</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="234"/>
        <source>Mirror/Flip</source>
        <translation>Atspindys / apvertimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="235"/>
        <source>Images can be manipulated inside Lumento in a variety of ways, including their zoom and rotation. Another property that can be manipulated is the mirroring (or flipping) of images both vertically and horizontally. By default, Lumento animates this process, but this behavior can be disabled here. In that case the mirror/flip happens instantaneously.</source>
        <translation>Lumento vaizdus galima keisti įvairiais būdais, įskaitant mastelį ir pasukimą. Dar viena keičiama savybė – vaizdų atspindėjimas (arba apvertimas) vertikaliai ir horizontaliai. Pagal numatytuosius nustatymus Lumento šį procesą animuoja, tačiau čia tai galima išjungti. Tokiu atveju atspindys / apvertimas įvyksta akimirksniu.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="244"/>
        <source>Animate mirror/flip</source>
        <translation>Animuoti atspindį / apvertimą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="259"/>
        <source>Animate switching images</source>
        <translation>Animuoti vaizdų perjungimą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="260"/>
        <source>When switching between images Lumento can add an animation to smoothes such a transition. There are a whole bunch of transitions to choose from, and also an option for Lumento to choose one at random each time. Additionally, the speed of the chosen animation can be chosen from very slow to very fast.</source>
        <translation>Perjungiant vaizdus, Lumento gali pridėti animaciją, kuri sušvelnina perėjimą. Galima rinktis iš daugybės perėjimų, taip pat leisti Lumento kaskart parinkti atsitiktinį. Be to, pasirinktos animacijos greitį galima nustatyti nuo labai lėto iki labai greito.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="269"/>
        <source>animate switching between images</source>
        <translation>animuoti perjungimą tarp vaizdų</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="287"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="146"/>
        <source>Animation:</source>
        <translation>Animacija:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="292"/>
        <source>opacity</source>
        <translation>nepermatomumas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="292"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="152"/>
        <source>along x-axis</source>
        <translation>išilgai x ašies</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="293"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="152"/>
        <source>along y-axis</source>
        <translation>išilgai y ašies</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="293"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="19"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="153"/>
        <source>rotation</source>
        <translation>pasukimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="294"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="153"/>
        <source>explosion</source>
        <translation>sprogimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="294"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="154"/>
        <source>implosion</source>
        <translation>implozija</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="295"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="154"/>
        <source>choose one at random</source>
        <translation>parinkti atsitiktinai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="307"/>
        <source>speed:</source>
        <translation>greitis:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="315"/>
        <source>(higher value = slower)</source>
        <translation>(didesnė reikšmė = lėčiau)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="333"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="26"/>
        <source>Minimap</source>
        <translation>Mini žemėlapis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="334"/>
        <source>The minimap is a small version of the image that is shown in the lower right corner whenever the image has been zoomed in. It shows the currently visible section of the image and allows to navigate to other parts of the image by clicking at a location or by dragging the highlighted rectangle.</source>
        <translation>Mini žemėlapis – tai sumažinta vaizdo kopija, rodoma apatiniame dešiniajame kampe, kai vaizdas priartintas. Joje matoma šiuo metu rodoma vaizdo dalis, o spustelėjus vietą arba vilkdami paryškintą stačiakampį galite pereiti į kitas vaizdo dalis.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="341"/>
        <source>Show minimap</source>
        <translation>Rodyti mini žemėlapį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="349"/>
        <source>small minimap</source>
        <translation>mažas mini žemėlapis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="349"/>
        <source>normal minimap</source>
        <translation>įprastas mini žemėlapis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="350"/>
        <source>large minimap</source>
        <translation>didelis mini žemėlapis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="350"/>
        <source>very large minimap</source>
        <translation>labai didelis mini žemėlapis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="120"/>
        <source>Margin</source>
        <translation>Paraštė</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="122"/>
        <source>Lumento shows the main image fully stretched across its application window. For an improved visual experience, it can add a small margin of some pixels around the image to not have it stretch completely from edge to edge. Note that once an image is zoomed in the margin might be filled, it only applies to the default zoom level of an image.</source>
        <translation>Lumento pagrindinį vaizdą ištempia per visą programos langą. Kad atrodytų geriau, aplink vaizdą galima palikti kelių pikselių paraštę, kad jis nesiektų kraštų. Atminkite, kad priartinus vaizdą paraštė gali būti užpildyta – ji taikoma tik numatytajam vaizdo masteliui.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="129"/>
        <source>margin:</source>
        <translation>paraštė:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="144"/>
        <source>Image size</source>
        <translation>Vaizdo dydis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="145"/>
        <source>Lumento ensures that an image is fully visible when first loaded. To achieve this, large images are zoomed out to fit into the view, but images smaller than the view are left as-is. Alternatively, large images can be loaded at full scale, and small images can be zoomed in to also fit into view. The latter option might result in small images appearing pixelated.</source>
        <translation>Lumento užtikrina, kad pirmą kartą įkeltas vaizdas būtų matomas visas. Tam dideli vaizdai sumažinami, kad tilptų rodinyje, o už rodinį mažesni vaizdai paliekami kaip yra. Arba didelius vaizdus galima įkelti visu dydžiu, o mažus – padidinti, kad užpildytų rodinį. Pastaruoju atveju maži vaizdai gali atrodyti pikseliuoti.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="147"/>
        <source>In addition, Lumento by default scales the displayed images according to the scale factor of the screen so that images are displayed in their true size. If disabled then the main image will be scaled accordingly with the rest of the application.</source>
        <translation>Be to, pagal numatytuosius nustatymus Lumento rodomų vaizdų dydį keičia pagal ekrano mastelio koeficientą, kad vaizdai būtų rodomi tikruoju dydžiu. Išjungus šią parinktį, pagrindinio vaizdo dydis keičiamas kartu su likusia programa.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="155"/>
        <source>large images:</source>
        <translation>dideli vaizdai:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="160"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="180"/>
        <source>fit to view</source>
        <translation>sutalpinti rodinyje</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="165"/>
        <source>load at full scale</source>
        <translation>įkelti visu dydžiu</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="175"/>
        <source>small images:</source>
        <translation>maži vaizdai:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="186"/>
        <source>load as-is</source>
        <translation>įkelti kaip yra</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="193"/>
        <source>respect scale factor of screen</source>
        <translation>paisyti ekrano mastelio koeficiento</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="212"/>
        <source>Note that if Lumento is told to preserve zoom levels across images, then this setting here will have no effect.</source>
        <translation>Atminkite, kad jei Lumento nurodyta išlaikyti mastelį pereinant tarp vaizdų, šis nustatymas neturės jokio poveikio.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="216"/>
        <source>Rescaling and Interpolation</source>
        <translation>Dydžio keitimas ir interpoliacija</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="217"/>
        <source>Whenever an image is shown at a size that is not its original size, Lumento employs various techniques to make the image look right. By default, after a transformation (for example zooming) has completed, it loads and displays a properly rescaled version of the image. In certain cases it can be desirable to not do any rescaling for small images (that is, images that are smaller than the window size) or rescale images beyond their original size. It is also possible to disable this behavior altogether for all images (not recommended). When an image is not to be rescaled, then some real-time interpolation can be applied to the displayed image.</source>
        <translation>Kai vaizdas rodomas ne originalaus dydžio, Lumento taiko įvairius metodus, kad jis atrodytų gerai. Pagal numatytuosius nustatymus, pasibaigus transformacijai (pavyzdžiui, mastelio keitimui), įkeliama ir parodoma tinkamai perskaičiuoto dydžio vaizdo versija. Kartais gali būti pageidautina nekeisti mažų vaizdų (t. y. mažesnių už langą) dydžio arba nedidinti vaizdų virš originalaus dydžio. Taip pat galima visiškai išjungti šią elgseną visiems vaizdams (nerekomenduojama). Kai vaizdo dydis neperskaičiuojamas, rodomam vaizdui galima taikyti realiojo laiko interpoliaciją.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="223"/>
        <source>Rescale all images</source>
        <translation>Perskaičiuoti visų vaizdų dydį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="237"/>
        <source>Do not rescale small images</source>
        <translation>Neperskaičiuoti mažų vaizdų dydžio</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="243"/>
        <source>Do not rescale images beyond original size</source>
        <translation>Nedidinti vaizdų virš originalaus dydžio</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="252"/>
        <source>Do not rescale any images</source>
        <translation>Neperskaičiuoti jokių vaizdų dydžio</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="262"/>
        <source>real-time interpolation:</source>
        <translation>realiojo laiko interpoliacija:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="287"/>
        <source>Rescaling Mode</source>
        <translation>Dydžio keitimo režimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="288"/>
        <source>Images that are requested that have a different size than their original size need to be rescaled accordingly. Many image plugins support two types of rescaling: Using bilinear smoothing for best quality, or without any smoothing for faster rescaling but potentially resulting in minor artifacts.</source>
        <translation>Vaizdus, kurių prašoma kitokio nei originalus dydžio, reikia atitinkamai perskaičiuoti. Daugelis vaizdų papildinių palaiko du dydžio keitimo būdus: su bitiesiniu glodinimu geriausiai kokybei arba be glodinimo – greičiau, bet galimi nedideli artefaktai.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="295"/>
        <source>no smoothing (faster)</source>
        <translation>be glodinimo (greičiau)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="295"/>
        <source>bilinear filtering (better quality)</source>
        <translation>bitiesinis filtravimas (geresnė kokybė)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="120"/>
        <source>Labels</source>
        <translation>Etiketės</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="122"/>
        <source>Whenever an image is loaded Lumento tries to find as much metadata about the image as it can. The found information is then displayed in the metadata element that can be accesses either through one of the screen edges or as floating element. Since not all information might be wanted by everyone, individual information labels can be disabled.</source>
        <translation>Įkeldamas vaizdą, Lumento stengiasi rasti kuo daugiau jo metaduomenų. Rasta informacija rodoma metaduomenų elemente, kurį galima pasiekti per vieną iš ekrano kraštų arba kaip slankųjį elementą. Kadangi ne visiems reikia visos informacijos, atskiras informacijos etiketes galima išjungti.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="137"/>
        <source>Filter labels</source>
        <translation>Filtruoti etiketes</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="222"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="196"/>
        <source>Sidebar</source>
        <translation>Šoninė juosta</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="223"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="197"/>
        <source>Some information about the image can be shown in a side bar either along the left or the right edge of the window.</source>
        <translation>Dalį informacijos apie vaizdą galima rodyti šoninėje juostoje prie kairiojo arba dešiniojo lango krašto.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="230"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="204"/>
        <source>Show information in sidebar</source>
        <translation>Rodyti informaciją šoninėje juostoje</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="241"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="25"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="215"/>
        <source>left edge</source>
        <translation>kairysis kraštas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="248"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="26"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="222"/>
        <source>right edge</source>
        <translation>dešinysis kraštas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="266"/>
        <source>Auto Rotation</source>
        <translation>Automatinis pasukimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="267"/>
        <source>When an image is taken with the camera turned on its side, some cameras store that rotation in the metadata. Lumento can use that information to display an image the way it was meant to be viewed. Disabling this will load all photos without any rotation applied by default.</source>
        <translation>Kai nuotrauka daroma fotoaparatą pasukus ant šono, kai kurie fotoaparatai įrašo šį pasukimą į metaduomenis. Lumento gali naudoti šią informaciją, kad parodytų vaizdą taip, kaip jis turi būti žiūrimas. Tai išjungus, visos nuotraukos pagal numatytuosius nustatymus įkeliamos nepasuktos.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="274"/>
        <source>Apply default rotation automatically</source>
        <translation>Automatiškai taikyti numatytąjį pasukimą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="287"/>
        <source>GPS map</source>
        <translation>GPS žemėlapis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="288"/>
        <source>Some cameras store the location of where the image was taken in the metadata of its images. Lumento can use that information in multiple ways. It can show a floating embedded map with a pin on that location, and it can show the GPS coordinates in the metadata element. In the latter case, a click on the GPS coordinates will open the location in an online map service, the choice of which can be set here.</source>
        <translation>Kai kurie fotoaparatai į nuotraukų metaduomenis įrašo fotografavimo vietą. Lumento šią informaciją gali naudoti keliais būdais: gali rodyti slankųjį įterptą žemėlapį su smeigtuku toje vietoje ir rodyti GPS koordinates metaduomenų elemente. Pastaruoju atveju spustelėjus GPS koordinates vieta atveriama internetinėje žemėlapių paslaugoje, kurią galima pasirinkti čia.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="328"/>
        <source>Floating element</source>
        <translation>Slankusis elementas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="329"/>
        <source>The metadata element can be show in two different ways. It can either be shown hidden behind one of the screen edges and shown when the cursor is close to said edge. Or it can be shown as floating element that can be triggered by shortcut and stays visible until manually hidden.</source>
        <translation>Metaduomenų elementą galima rodyti dviem būdais. Jis gali būti paslėptas už vieno iš ekrano kraštų ir parodomas, kai žymeklis priartėja prie to krašto. Arba jis gali būti rodomas kaip slankusis elementas, iškviečiamas sparčiuoju klavišu ir matomas, kol nepaslepiamas rankiniu būdu.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="151"/>
        <source>Here an accent color of Lumento can be selected, with the whole interface colored with shades of it. After selecting a new color it is recommended to first test the color using the provided button to make sure that the interface is readable with the new color.</source>
        <translation>Čia galima pasirinkti Lumento akcento spalvą – visa sąsaja nuspalvinama jos atspalviais. Pasirinkus naują spalvą, rekomenduojama pirmiausia ją išbandyti pateiktu mygtuku ir įsitikinti, kad sąsaja su nauja spalva yra įskaitoma.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="157"/>
        <source>Pre-defined accent colors</source>
        <translation>Iš anksto nustatytos akcento spalvos</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="215"/>
        <source>Custom accent color</source>
        <translation>Pasirinktinė akcento spalva</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="259"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="369"/>
        <source>Background accent</source>
        <translation>Fono akcentas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="265"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="378"/>
        <source>use accent color for background</source>
        <translation>fonui naudoti akcento spalvą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="272"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="384"/>
        <source>use custom color for background</source>
        <translation>fonui naudoti pasirinktinę spalvą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="303"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="414"/>
        <source>Click to change color</source>
        <translation>Spustelėkite, kad pakeistumėte spalvą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAutoHide.qml" line="63"/>
        <source>keep always visible</source>
        <translation>visada rodyti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAutoHide.qml" line="69"/>
        <source>only show with any cursor move</source>
        <translation>rodyti tik judinant žymeklį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAutoHide.qml" line="75"/>
        <source>only show when cursor near top edge</source>
        <translation>rodyti tik kai žymeklis prie viršutinio krašto</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAutoHide.qml" line="83"/>
        <source>hide again after timeout:</source>
        <translation>vėl paslėpti po:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="149"/>
        <source>The background is the area in the back (no surprise there) behind any image that is currently being viewed. By default, Lumento is partially transparent with a dark overlay. This is only possible, though, whenever a compositor is available. On some platforms, Lumento can fake a transparent background with screenshots taken at startup. Another option is to show a background image (also with a dark overlay) in the background.</source>
        <translation>Fonas – tai sritis už šiuo metu peržiūrimo vaizdo (nieko stebėtino). Pagal numatytuosius nustatymus Lumento yra iš dalies skaidrus su tamsiu sluoksniu. Tačiau tai įmanoma tik tada, kai yra kompozicijos tvarkytuvė. Kai kuriose platformose Lumento gali imituoti skaidrų foną naudodamas paleidžiant padarytas ekrano nuotraukas. Dar viena galimybė – rodyti fone vaizdą (taip pat su tamsiu sluoksniu).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="160"/>
        <source>real transparency</source>
        <translation>tikras skaidrumas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="169"/>
        <source>fake transparency</source>
        <translation>imituotas skaidrumas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="188"/>
        <source>This option requires a restart for the screenshots to be taken.</source>
        <translation>Kad būtų padarytos ekrano nuotraukos, šiai parinkčiai reikia paleisti programą iš naujo.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="189"/>
        <source>Note:</source>
        <translation>Pastaba:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="190"/>
        <source>This results in screenshots of all your current screens to be taken when Lumento starts up. They will be stored as local files until Lumento is closed again.</source>
        <translation>Dėl to paleidžiant Lumento padaromos visų dabartinių ekranų nuotraukos. Jos laikomos vietiniuose failuose, kol Lumento bus užvertas.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="198"/>
        <source>solid background color</source>
        <translation>vientisa fono spalva</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="206"/>
        <source>fully transparent background</source>
        <translation>visiškai skaidrus fonas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="231"/>
        <source>Warning: This will make the background fully transparent. This is only recommended if there is a different way to mask the area behind the window.</source>
        <translation>Dėmesio: fonas taps visiškai skaidrus. Tai rekomenduojama tik tada, jei sritį už lango galima uždengti kitu būdu.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="239"/>
        <source>custom background image</source>
        <translation>pasirinktinis fono vaizdas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="277"/>
        <source>background image</source>
        <translation>fono vaizdas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="292"/>
        <source>Click to select an image</source>
        <translation>Spustelėkite, kad pasirinktumėte vaizdą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="316"/>
        <source>scale to fit</source>
        <translation>sutalpinti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="322"/>
        <source>scale and crop to fit</source>
        <translation>sutalpinti ir apkirpti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="328"/>
        <source>stretch to fit</source>
        <translation>ištempti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="334"/>
        <source>center image</source>
        <translation>centruoti vaizdą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="340"/>
        <source>tile image</source>
        <translation>išklotinė</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="432"/>
        <source>Click on empty background</source>
        <translation>Spustelėjimas tuščiame fone</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="434"/>
        <source>The empty background area is the part of the background that is not covered by any image. A click on that area can trigger certain actions, some depending on where exactly the click occured</source>
        <translation>Tuščia fono sritis – tai fono dalis, kurios neuždengia joks vaizdas. Spustelėjus šią sritį galima iškviesti tam tikrus veiksmus; kai kurie priklauso nuo to, kur tiksliai spustelėta</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="443"/>
        <source>no action</source>
        <translation>jokio veiksmo</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="450"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="23"/>
        <source>close window</source>
        <translation>užverti langą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="457"/>
        <source>navigate between images</source>
        <translation>naršyti tarp vaizdų</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="464"/>
        <source>toggle window decoration</source>
        <translation>perjungti lango dekoracijas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="17"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="241"/>
        <source>Select</source>
        <translation>Pasirinkti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="129"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="145"/>
        <source>Context menu</source>
        <translation>Kontekstinis meniu</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="130"/>
        <source>The entries could not be saved.</source>
        <translation>Nepavyko įrašyti įrašų.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="147"/>
        <source>The context menu contains actions that can be performed related to the currently viewed image. By default is it shown when doing a right click on the background, although it is possible to change that in the shortcuts category. In addition to pre-defined image functions it is also possible to add custom entries to that menu.</source>
        <translation>Kontekstiniame meniu yra veiksmų, susijusių su šiuo metu peržiūrimu vaizdu. Pagal numatytuosius nustatymus jis parodomas spustelėjus fone dešiniuoju pelės mygtuku, tačiau tai galima pakeisti sparčiųjų klavišų kategorijoje. Be iš anksto nustatytų vaizdo funkcijų, į šį meniu galima pridėti ir pasirinktinių įrašų.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="162"/>
        <source>No custom entries exists yet</source>
        <translation>Pasirinktinių įrašų dar nėra</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="182"/>
        <source>Add new entry</source>
        <translation>Pridėti naują įrašą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="191"/>
        <source>Add system applications</source>
        <translation>Pridėti sistemos programas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="198"/>
        <source>Duplicate entries in main menu</source>
        <translation>Įrašų dubliavimas pagrindiniame meniu</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="199"/>
        <source>The custom context menu entries can also be duplicated in the main menu. If enabled, the entries set above will be accesible in both places.</source>
        <translation>Pasirinktinius kontekstinio meniu įrašus galima dubliuoti ir pagrindiniame meniu. Tai įjungus, aukščiau nustatyti įrašai bus pasiekiami abiejose vietose.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="206"/>
        <source>Duplicate in main menu</source>
        <translation>Dubliuoti pagrindiniame meniu</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="65"/>
        <source>icon</source>
        <translation>piktograma</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="75"/>
        <source>remove icon</source>
        <translation>šalinti piktogramą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="85"/>
        <source>entry name</source>
        <translation>įrašo pavadinimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="96"/>
        <source>executable</source>
        <translation>vykdomasis failas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="106"/>
        <source>Select executable</source>
        <translation>Pasirinkti vykdomąjį failą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="115"/>
        <source>additional flags</source>
        <translation>papildomi parametrai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="124"/>
        <source>quit</source>
        <translation>baigti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="147"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="153"/>
        <source>Delete entry</source>
        <translation>Šalinti įrašą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="12"/>
        <source>No action</source>
        <translation>Jokio veiksmo</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="14"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="16"/>
        <source>Main menu</source>
        <translation>Pagrindinis meniu</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="24"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="247"/>
        <source>top edge</source>
        <translation>viršutinis kraštas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="27"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="254"/>
        <source>bottom edge</source>
        <translation>apatinis kraštas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="122"/>
        <source>Moving the mouse cursor to the edges of the application window can trigger the visibility of some things, like the main menu, thumbnails, or metadata. Here you can choose what is triggered by which window edge. Note that if the main menu is completely disabled, then the settings manager can still be accessed by shortcut or through the context menu.</source>
        <translation>Nuvedus pelės žymeklį prie programos lango kraštų, galima parodyti kai kuriuos elementus, pavyzdžiui, pagrindinį meniu, miniatiūras ar metaduomenis. Čia galite pasirinkti, ką iškviečia kuris lango kraštas. Atminkite, kad visiškai išjungus pagrindinį meniu, nustatymų tvarkytuvę vis tiek galima pasiekti sparčiuoju klavišu arba per kontekstinį meniu.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="165"/>
        <source>Click to change action</source>
        <translation>Spustelėkite, kad pakeistumėte veiksmą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="187"/>
        <source>Sensitivity</source>
        <translation>Jautrumas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="188"/>
        <source>The edge actions defined above are triggered whenever the mouse cursor gets close to the screen edge. The sensitivity determines how close to the edge the mouse cursor needs to be for this to happen. A value that is too sensitive might cause the edge action to sometimes be triggered accidentally.</source>
        <translation>Aukščiau nustatyti kraštų veiksmai iškviečiami, kai pelės žymeklis priartėja prie ekrano krašto. Jautrumas nustato, kaip arti krašto turi būti pelės žymeklis. Per didelis jautrumas gali lemti, kad krašto veiksmas kartais bus iškviestas netyčia.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="9"/>
        <source>thin</source>
        <translation>plonas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="9"/>
        <source>very light</source>
        <translation>labai lengvas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="10"/>
        <source>light</source>
        <translation>lengvas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="10"/>
        <source>normal</source>
        <translation>įprastas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="10"/>
        <source>medium</source>
        <translation>vidutinis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="11"/>
        <source>medium bold</source>
        <translation>pusiau pastorintas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="11"/>
        <source>bold</source>
        <translation>pastorintas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="11"/>
        <source>extra bold</source>
        <translation>itin pastorintas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="12"/>
        <source>black</source>
        <translation>juodas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="64"/>
        <source>All text in Lumento is shown with one of two weights, either as regular text or in bold face. Here the actual weight used can be adjusted for the two types. The default weight for normal text is 400 and for bold text is 700.</source>
        <translation>Visas Lumento tekstas rodomas vienu iš dviejų storių – įprastas arba pastorintas. Čia galima pakeisti abiem tipams naudojamą storį. Numatytasis įprasto teksto storis yra 400, o pastorinto – 700.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="73"/>
        <source>normal font weight:</source>
        <translation>įprasto šrifto storis:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="87"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="115"/>
        <source>current weight:</source>
        <translation>dabartinis storis:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="101"/>
        <source>bold font weight:</source>
        <translation>pastorinto šrifto storis:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="53"/>
        <source>For certain actions a notification is shown. On Linux this notification can be shown as native notification. Alternatively it can also be shown integrated into the main interface.</source>
        <translation>Atliekant kai kuriuos veiksmus rodomas pranešimas. Linux sistemoje jis gali būti rodomas kaip sistemos pranešimas. Arba jis gali būti rodomas integruotas į pagrindinę sąsają.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="65"/>
        <source>top</source>
        <translation>viršuje</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="65"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="81"/>
        <source>center</source>
        <translation>centre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="65"/>
        <source>bottom</source>
        <translation>apačioje</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="81"/>
        <source>left</source>
        <translation>kairėje</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="81"/>
        <source>right</source>
        <translation>dešinėje</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="118"/>
        <source>Show notification at this position</source>
        <translation>Rodyti pranešimą šioje vietoje</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="137"/>
        <source>Distance from edge:</source>
        <translation>Atstumas nuo krašto:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="148"/>
        <source>try to show native notification</source>
        <translation>bandyti rodyti sistemos pranešimą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="72"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="134"/>
        <source>Interface variant</source>
        <translation>Sąsajos variantas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="73"/>
        <source>The interface variant could not be saved for the next start.</source>
        <translation>Nepavyko įrašyti sąsajos varianto kitam paleidimui.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="98"/>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="100"/>
        <source>Lumento has been translated into a number of different languages. Not all of the languages have a complete translation yet, and new translators are always needed. If you are willing and able to help, that would be greatly appreciated.</source>
        <translation>Lumento išverstas į daugelį kalbų. Ne visų kalbų vertimai dar baigti, o naujų vertėjų reikia visada. Jei norite ir galite padėti, būsime labai dėkingi.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="102"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="122"/>
        <source>Thank you to all who volunteered their time to help translate Lumento into other languages!</source>
        <translation>Dėkojame visiems, kurie savanoriškai skyrė laiko Lumento vertimui į kitas kalbas!</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="104"/>
        <source>If you want to help with the translations, either by translating or by reviewing existing translations, head over to the translation page on Crowdin:</source>
        <translation>Jei norite padėti versti – verčiant ar peržiūrint esamus vertimus, apsilankykite vertimų puslapyje Crowdin:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="135"/>
        <source>Lumento provides two slightly different variants to its interface. The first one is a highly customized and customizable interface that has been part of Lumento since its beginning. The second one is an interface variant that is a little less customizable but instead integrated much better into the desktop environment. Both share a lot of underlying code and support most of the same features and the same support for file types. Which one to choose is mostly a matter of personal preference.</source>
        <translation>Lumento siūlo du šiek tiek skirtingus sąsajos variantus. Pirmasis – itin savita ir lanksčiai derinama sąsaja, kuri Lumento yra nuo pat pradžių. Antrasis – šiek tiek mažiau derinamas sąsajos variantas, tačiau daug geriau integruotas į darbalaukio aplinką. Abu naudoja daug bendro kodo ir palaiko beveik tas pačias funkcijas bei failų tipus. Kurį rinktis – daugiausia asmeninio skonio reikalas.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="143"/>
        <source>Note: Any change here will take effect next time Lumento is started.</source>
        <translation>Pastaba: bet kokie pakeitimai čia įsigalios kitą kartą paleidus Lumento.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="151"/>
        <source>Switch to modern, more customizable interface</source>
        <translation>Perjungti į modernią, labiau derinamą sąsają</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="161"/>
        <source>Switch to interface that integrates better into your desktop environment</source>
        <translation>Perjungti į sąsają, geriau integruotą į darbalaukio aplinką</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="167"/>
        <source>Type of File Dialog</source>
        <translation>Failų dialogo tipas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="168"/>
        <source>Lumento provides a custom dialog to browse the system for any file to open. It offers efficient generation of thumbnails for all file types supported by Lumento and various other helpful features. If a more traditional file dialog is desired (the same one that is used by most applications), then this can be configured here.</source>
        <translation>Lumento turi savo dialogą, kuriuo galima naršyti sistemoje ir pasirinkti atvertiną failą. Jis sparčiai kuria visų Lumento palaikomų failų tipų miniatiūras ir turi kitų naudingų funkcijų. Jei norite įprastesnio failų dialogo (tokio paties, kokį naudoja dauguma programų), jį galima nustatyti čia.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="174"/>
        <source>Use custom file dialog (recommended)</source>
        <translation>Naudoti savitą failų dialogą (rekomenduojama)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="181"/>
        <source>Use native file dialog</source>
        <translation>Naudoti sistemos failų dialogą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="239"/>
        <source>Disable all animations</source>
        <translation>Išjungti visas animacijas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="240"/>
        <source>Lumento animates all parts of its interface in small ways to support the user friendliness of the interface. If your system has only very limited resources it can be helpful to disable all animations in Lumento. Note that this setting trumps any area-specific animation settings.</source>
        <translation>Lumento šiek tiek animuoja visas savo sąsajos dalis, kad ja būtų patogiau naudotis. Jei jūsų sistemos ištekliai labai riboti, gali būti naudinga Lumento išjungti visas animacijas. Atminkite, kad šis nustatymas turi pirmenybę prieš atskirų sričių animacijos nustatymus.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="246"/>
        <source>Disable ALL animations</source>
        <translation>Išjungti VISAS animacijas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="15"/>
        <source>Settings manager</source>
        <translation>Nustatymų tvarkytuvė</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="18"/>
        <source>Slideshow setup</source>
        <translation>Skaidrių peržiūros sąranka</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="19"/>
        <source>Slideshow controls</source>
        <translation>Skaidrių peržiūros valdikliai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="20"/>
        <source>Rename file</source>
        <translation>Pervadinti failą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="21"/>
        <source>Delete file</source>
        <translation>Šalinti failą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="22"/>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="23"/>
        <source>Filter</source>
        <translation>Filtras</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="24"/>
        <source>Advanced image sort</source>
        <translation>Išplėstinis vaizdų rikiavimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="25"/>
        <source>Streaming (Chromecast)</source>
        <translation>Transliavimas (Chromecast)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="27"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="50"/>
        <source>Find in current directory</source>
        <translation>Ieškoti dabartiniame kataloge</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="95"/>
        <source>Pop-out settings not saved</source>
        <translation>Atskirų langų nustatymai neįrašyti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="96"/>
        <source>These could not be stored: %1</source>
        <translation>Nepavyko įrašyti: %1</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="109"/>
        <source>Almost all of the elements for displaying information or performing actions can either be shown integrated into the main window or shown popped out in their own window. Most of them can also be popped out/in through a small button at the top left corner of each elements.</source>
        <translation>Beveik visus informacijos rodymo ar veiksmų atlikimo elementus galima rodyti integruotus į pagrindinį langą arba iškeltus į atskirą langą. Daugumą jų taip pat galima iškelti / grąžinti mažu mygtuku, esančiu kiekvieno elemento viršutiniame kairiajame kampe.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="125"/>
        <source>Filter popouts</source>
        <translation>Filtruoti atskirus langus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="260"/>
        <source>Non-modal popouts</source>
        <translation>Nemodaliniai atskiri langai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="261"/>
        <source>All popouts by default are modal windows. That means that they block the main interface until they are closed again. Some popouts can be switched to a non-modal behavior, allowing them to stay open while using the main interface.</source>
        <translation>Pagal numatytuosius nustatymus visi atskiri langai yra modaliniai. Tai reiškia, kad jie blokuoja pagrindinę sąsają, kol bus užverti. Kai kuriuos atskirus langus galima perjungti į nemodalinį režimą – tada jie gali likti atverti, kol naudojatės pagrindine sąsaja.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="262"/>
        <source>Please note: If a popout is set to be non-modal then it will not be able to receive any shortcut commands anymore.</source>
        <translation>Atminkite: jei atskiras langas nustatytas kaip nemodalinis, jis nebegalės priimti jokių sparčiųjų klavišų komandų.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="269"/>
        <source>make file dialog non-modal</source>
        <translation>failų dialogas nemodalinis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="276"/>
        <source>make map explorer non-modal</source>
        <translation>žemėlapių naršyklė nemodalinė</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="283"/>
        <source>make settings manager non-modal</source>
        <translation>nustatymų tvarkytuvė nemodalinė</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="298"/>
        <source>Pop out when window is small</source>
        <translation>Iškelti, kai langas mažas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="299"/>
        <source>Some elements might not be as usable or function well when the window is too small. Thus it is possible to force such elements to be popped out automatically whenever the application window is too small.</source>
        <translation>Kai langas per mažas, kai kurie elementai gali būti nepatogūs arba veikti prastai. Todėl galima priversti tokius elementus automatiškai iškelti į atskirą langą, kai programos langas per mažas.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="306"/>
        <source>pop out when application window is small</source>
        <translation>iškelti, kai programos langas mažas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="14"/>
        <source>counter</source>
        <translation>skaitiklis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="15"/>
        <source>filename</source>
        <translation>failo vardas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="16"/>
        <source>filepath</source>
        <translation>failo kelias</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="17"/>
        <source>resolution</source>
        <translation>skyra</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="18"/>
        <source>zoom</source>
        <translation>mastelis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="20"/>
        <source>filesize</source>
        <translation>failo dydis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="21"/>
        <source>color profile</source>
        <translation>spalvų profilis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="22"/>
        <source>star rating</source>
        <translation>žvaigždučių įvertinimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="109"/>
        <source>Status info</source>
        <translation>Būsenos informacija</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="111"/>
        <source>The status information refers to the set of information shown in the top left corner of the screen. This typically includes the filename of the currently viewed image and information like the zoom level, rotation angle, etc. The exact set of information and their order can be adjusted as desired.</source>
        <translation>Būsenos informacija – tai viršutiniame kairiajame ekrano kampe rodoma informacija. Paprastai tai dabar peržiūrimo vaizdo failo vardas ir tokia informacija kaip mastelis, pasukimo kampas ir pan. Tikslų informacijos rinkinį ir jos tvarką galima keisti pagal poreikį.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="122"/>
        <source>show status information</source>
        <translation>rodyti būsenos informaciją</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="162"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="284"/>
        <source>add</source>
        <translation>pridėti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="173"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="75"/>
        <source>Font size:</source>
        <translation>Šrifto dydis:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="194"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="334"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="292"/>
        <source>Visibility</source>
        <translation>Matomumas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="195"/>
        <source>The status info can either be shown at all times, or it can be hidden automatically based on different criteria. It can either be hidden unless the mouse cursor is near the top edge of the screen or until the mouse cursor is moved anywhere. After a specified timeout it will then hide again. In addition to these criteria, it can also be shown shortly whenever the image changes.</source>
        <translation>Būsenos informacija gali būti rodoma visada arba automatiškai paslepiama pagal įvairius kriterijus. Ji gali būti paslėpta, kol pelės žymeklis nepriartėja prie viršutinio ekrano krašto arba kol pelės žymeklis nepajudinamas. Praėjus nurodytam laikui, ji vėl paslepiama. Be to, ji gali būti trumpam parodoma kaskart pasikeitus vaizdui.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="213"/>
        <source>also show when image changes</source>
        <translation>taip pat rodyti pasikeitus vaizdui</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="244"/>
        <source>Position</source>
        <translation>Padėtis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="245"/>
        <source>The status info is typically shown along the top left corner of the window. If preferred, it is also possible to show it centered along the top edge or in the top right corner.</source>
        <translation>Būsenos informacija paprastai rodoma viršutiniame kairiajame lango kampe. Jei norite, ją taip pat galima rodyti viršutinio krašto centre arba viršutiniame dešiniajame kampe.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="267"/>
        <source>Window management</source>
        <translation>Lango valdymas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="268"/>
        <source>By default it is possible to drag the status info around as desired. However, it is also possible to use the status info for managing the window itself. When enabled, dragging the status info will drag the window around, and double clicking the status info will toggle the maximized status of the window.</source>
        <translation>Pagal numatytuosius nustatymus būsenos informaciją galima vilkti kur norima. Tačiau ją galima naudoti ir pačiam langui valdyti. Tai įjungus, vilkdami būsenos informaciją vilksite langą, o dukart ją spustelėję perjungsite lango išdidinimą.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="275"/>
        <source>manage window through status info</source>
        <translation>valdyti langą per būsenos informaciją</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceTileStrip.qml" line="173"/>
        <source>remove</source>
        <translation>šalinti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="16"/>
        <source>previous image</source>
        <translation>ankstesnis vaizdas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="17"/>
        <source>next image</source>
        <translation>kitas vaizdas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="18"/>
        <source>main menu</source>
        <translation>pagrindinis meniu</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="19"/>
        <source>keep window on top</source>
        <translation>laikyti langą viršuje</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="20"/>
        <source>toggle fullscreen</source>
        <translation>perjungti visą ekraną</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="21"/>
        <source>minimize window</source>
        <translation>sumažinti langą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="22"/>
        <source>maximize window</source>
        <translation>išdidinti langą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="161"/>
        <source>only in fullscreen</source>
        <translation>tik viso ekrano režimu</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="172"/>
        <source>only when windowed</source>
        <translation>tik lango režimu</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="184"/>
        <source>above everything else</source>
        <translation>virš visų kitų</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="193"/>
        <source>Lumento can show various integrated window buttons in the top right corner of the window. In addition to all standard window buttons several custom buttons are available, for instance navigation buttons for the current folder. Here the buttons can be arranged in any order. A context menu for each entry offers options to only show a button in fullscreen or when windowed, or to keep it above any other window.</source>
        <translation>Lumento gali rodyti įvairius integruotus lango mygtukus viršutiniame dešiniajame lango kampe. Be visų standartinių lango mygtukų, yra keletas papildomų, pavyzdžiui, dabartinio aplanko naršymo mygtukai. Čia mygtukus galima išdėstyti bet kokia tvarka. Kiekvieno įrašo kontekstiniame meniu galima nustatyti, kad mygtukas būtų rodomas tik viso ekrano arba tik lango režimu, arba būtų laikomas virš visų kitų langų.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="200"/>
        <source>enable integrated window buttons</source>
        <translation>įjungti integruotus lango mygtukus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="263"/>
        <source>(a right click on an entry shows more options)</source>
        <translation>(spustelėjus įrašą dešiniuoju mygtuku, rodoma daugiau parinkčių)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="303"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="376"/>
        <source>Size:</source>
        <translation>Dydis:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="317"/>
        <source>Color scheme of buttons follows accent color</source>
        <translation>Mygtukų spalvų schema atitinka akcento spalvą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="51"/>
        <source>Fullscreen or window mode</source>
        <translation>Viso ekrano arba lango režimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="53"/>
        <source>There are two main states that the application window can be in. It can either be in fullscreen mode or in window mode. In fullscreen mode, Lumento will act more like a floating layer that allows you to quickly look at images. In window mode, Lumento can be used in combination with other applications. When in window mode, it can also be set to always be above any other windows, and to remember the window geometry in between sessions.</source>
        <translation>Programos langas gali būti dviejų pagrindinių būsenų: viso ekrano režimo arba lango režimo. Viso ekrano režimu Lumento veikia labiau kaip slankusis sluoksnis, leidžiantis greitai peržiūrėti vaizdus. Lango režimu Lumento galima naudoti kartu su kitomis programomis. Lango režimu taip pat galima nustatyti, kad langas visada būtų virš kitų langų ir kad tarp seansų būtų įsimenama lango geometrija.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="62"/>
        <source>fullscreen mode</source>
        <translation>viso ekrano režimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="68"/>
        <source>window mode</source>
        <translation>lango režimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="90"/>
        <source>keep above other windows</source>
        <translation>laikyti virš kitų langų</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="97"/>
        <source>remember its geometry </source>
        <translation>įsiminti jo geometriją </translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="104"/>
        <source>enable window decoration</source>
        <translation>įjungti lango dekoracijas</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="47"/>
        <source>%n seconds remaining!</source>
        <translation>
            <numerusform>Liko %n sekundė!</numerusform>
            <numerusform>Liko %n sekundės!</numerusform>
            <numerusform>Liko %n sekundžių!</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="57"/>
        <source>Reset cancelled</source>
        <translation>Atkūrimo atsisakyta</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="58"/>
        <source>The current configuration could not be saved as a backup in the folder &quot;backups&quot; of the configuration folder, so nothing was reset.</source>
        <translation>Dabartinės konfigūracijos nepavyko išsaugoti kaip atsarginės kopijos konfigūracijos aplanko poaplankyje „backups“, todėl niekas nebuvo atkurta.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="67"/>
        <source>Reset done</source>
        <translation>Atkurta</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="68"/>
        <source>A backup of the previous configuration was saved as %1</source>
        <translation>Ankstesnės konfigūracijos atsarginė kopija išsaugota kaip %1</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="92"/>
        <source>Configuration exported</source>
        <translation>Konfigūracija eksportuota</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="93"/>
        <source>The configuration was saved as %1</source>
        <translation>Konfigūracija įrašyta kaip %1</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="95"/>
        <source>Export failed</source>
        <translation>Eksportuoti nepavyko</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="96"/>
        <source>The configuration could not be exported.</source>
        <translation>Nepavyko eksportuoti konfigūracijos.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="106"/>
        <source>Restart required</source>
        <translation>Reikia paleisti iš naujo</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="107"/>
        <source>The backup file passed a validation check. Lumento needs to be restarted for the import to complete.</source>
        <translation>Atsarginės kopijos failas patikrintas sėkmingai. Kad importavimas būtų baigtas, Lumento reikia paleisti iš naujo.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="110"/>
        <source>Import failed</source>
        <translation>Importuoti nepavyko</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="110"/>
        <source>The configuration could not be imported.</source>
        <translation>Nepavyko importuoti konfigūracijos.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="126"/>
        <source>Reset Lumento</source>
        <translation>Atkurti Lumento</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="128"/>
        <source>Here the various configurations of Lumento can be reset to their defaults. Once you select one of the below categories you have a total of 5 seconds to cancel the action. After the 5 seconds are up the respective defaults will be set. This cannot be undone.</source>
        <translation>Čia galima atkurti numatytąsias įvairių Lumento konfigūracijų reikšmes. Pasirinkus vieną iš toliau esančių kategorijų, veiksmo galima atsisakyti per 5 sekundes. Praėjus 5 sekundėms, bus nustatytos atitinkamos numatytosios reikšmės. To atšaukti negalima.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="27"/>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="136"/>
        <source>reset settings</source>
        <translation>atkurti nustatymus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="27"/>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="145"/>
        <source>reset shortcuts</source>
        <translation>atkurti sparčiuosius klavišus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="28"/>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="154"/>
        <source>reset enabled file formats</source>
        <translation>atkurti įjungtus failų formatus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="193"/>
        <source>You can still cancel this action.</source>
        <translation>Šio veiksmo dar galite atsisakyti.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="213"/>
        <source>Export/Import configuration</source>
        <translation>Konfigūracijos eksportas / importas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="214"/>
        <source>Here you can create a backup of the configuration for backup or for moving it to another install of Lumento. You can import a local backup below. After importing a backup file Lumento will automatically close as it will need to be restarted for the changes to take effect.</source>
        <translation>Čia galite sukurti konfigūracijos atsarginę kopiją – atsargai arba perkėlimui į kitą Lumento diegimą. Toliau galite importuoti vietinę atsarginę kopiją. Importavus atsarginės kopijos failą, Lumento automatiškai užsivers, nes pakeitimams įsigalioti jį reikės paleisti iš naujo.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="221"/>
        <source>export configuration</source>
        <translation>eksportuoti konfigūraciją</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="229"/>
        <source>import configuration</source>
        <translation>importuoti konfigūraciją</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="104"/>
        <source>Single instance</source>
        <translation>Vienas egzempliorius</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="106"/>
        <source>Lumento can either run in single-instance mode or allow multiple instances to run at the same time. The former has the advantage that it is possible to interact with a running instance of Lumento through the command line (in fact, this is a requirement for that to work). The latter allows, for example, for the comparison of multiple images side by side.</source>
        <translation>Lumento gali veikti vieno egzemplioriaus režimu arba leisti vienu metu veikti keliems egzemplioriams. Pirmojo privalumas – su veikiančiu Lumento egzemplioriumi galima sąveikauti per komandų eilutę (tiesą sakant, tai būtina sąlyga). Antrasis, pavyzdžiui, leidžia palyginti kelis vaizdus greta.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="116"/>
        <source>run a single instance only</source>
        <translation>leisti tik vieną egzempliorių</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="124"/>
        <source>allow multiple instances</source>
        <translation>leisti kelis egzempliorius</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="140"/>
        <source>Session restoring</source>
        <translation>Seanso atkūrimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="141"/>
        <source>When no image or folder is passed on to Lumento, it can either restore the previous session or prompt for a new file from some location.</source>
        <translation>Kai Lumento neperduodamas joks vaizdas ar aplankas, jis gali atkurti ankstesnį seansą arba paprašyti pasirinkti naują failą iš tam tikros vietos.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="151"/>
        <source>start with blank session</source>
        <translation>pradėti tuščią seansą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="159"/>
        <source>restore previous session</source>
        <translation>atkurti ankstesnį seansą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="175"/>
        <source>Default location for browsing the system</source>
        <translation>Numatytoji naršymo sistemoje vieta</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="176"/>
        <source>When prompting for a new file at startup, Lumento can do one of three things: It can reopen the folder from wherever you left off last time, it can show you the files in your home folder, or it can show you everything from a custom location.</source>
        <translation>Prašydamas naujo failo paleidžiant, Lumento gali padaryti vieną iš trijų dalykų: vėl atverti aplanką, kuriame baigėte praėjusį kartą, parodyti namų aplanko failus arba parodyti viską iš pasirinktinės vietos.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="186"/>
        <source>reopen previous location</source>
        <translation>vėl atverti ankstesnę vietą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="194"/>
        <source>start in home folder</source>
        <translation>pradėti namų aplanke</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="204"/>
        <source>start in custom location</source>
        <translation>pradėti pasirinktinėje vietoje</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="215"/>
        <source>Click to select location</source>
        <translation>Spustelėkite, kad pasirinktumėte vietą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="233"/>
        <source>Remember changes</source>
        <translation>Įsiminti pakeitimus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="234"/>
        <source>Once an image has been loaded it can be manipulated freely by zooming, rotating, or mirroring the image. Once another image is loaded any such changes are forgotten. If preferred, it is possible for Lumento to remember any such manipulations per session. Note that once Lumento is closed these changes will be forgotten in any case.</source>
        <translation>Įkeltą vaizdą galima laisvai keisti – keisti mastelį, pasukti ar atspindėti. Įkėlus kitą vaizdą, visi tokie pakeitimai pamirštami. Jei norite, Lumento gali įsiminti tokius pakeitimus per seansą. Atminkite, kad užvėrus Lumento šie pakeitimai bet kuriuo atveju bus pamiršti.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="235"/>
        <source>In addition to on an per-image basis, Lumento can also keep the same changes across different images. If enabled and possible, the next image is loaded with the same scaling, rotation, and mirroring as the image before.</source>
        <translation>Be atskirų vaizdų pakeitimų, Lumento gali išlaikyti tuos pačius pakeitimus ir pereinant tarp vaizdų. Tai įjungus ir jei įmanoma, kitas vaizdas įkeliamas su tokiu pat masteliu, pasukimu ir atspindžiu kaip ankstesnis.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="245"/>
        <source>forget changes when other image loaded</source>
        <translation>įkėlus kitą vaizdą, pamiršti pakeitimus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="253"/>
        <source>remember changes per session</source>
        <translation>įsiminti pakeitimus per seansą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="263"/>
        <source>preserve across images:</source>
        <translation>išlaikyti pereinant tarp vaizdų:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="277"/>
        <source>Rotation</source>
        <translation>Pasukimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="284"/>
        <source>Mirror</source>
        <translation>Atspindys</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="51"/>
        <source>Tray Icon</source>
        <translation>Dėklo piktograma</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="53"/>
        <source>Lumento can show a small icon in the system tray. The tray icon provides additional ways to control and interact with the application. It is also possible to hide Lumento to the system tray instead of closing. By default a colored version of the tray icon is used, but it is also possible to use a monochrome version.</source>
        <translation>Lumento gali rodyti mažą piktogramą sistemos dėkle. Dėklo piktograma suteikia papildomų būdų valdyti programą ir su ja sąveikauti. Taip pat galima Lumento paslėpti į sistemos dėklą, užuot užvėrus. Pagal numatytuosius nustatymus naudojama spalvota dėklo piktogramos versija, bet galima naudoti ir vienspalvę.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="62"/>
        <source>Show tray icon</source>
        <translation>Rodyti dėklo piktogramą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="70"/>
        <source>monochrome icon</source>
        <translation>vienspalvė piktograma</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="78"/>
        <source>hide to tray icon instead of closing</source>
        <translation>slėpti į dėklą, užuot užvėrus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="95"/>
        <source>Reset when hiding</source>
        <translation>Atkūrimas slepiant</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="96"/>
        <source>When hiding Lumento in the system tray, it is possible to reset Lumento to its initial state, thus freeing most of the memory tied up by caching. Note that this will also unload any loaded folder and image.</source>
        <translation>Slepiant Lumento į sistemos dėklą, galima atkurti pradinę Lumento būseną ir taip atlaisvinti didžiąją dalį podėlio užimamos atminties. Atminkite, kad tada bus iškeltas ir bet koks įkeltas aplankas bei vaizdas.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="103"/>
        <source>reset session when hiding</source>
        <translation>slepiant atkurti seansą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="146"/>
        <source>These settings can also be adjusted from within the file dialog.</source>
        <translation>Šiuos nustatymus taip pat galima keisti failų dialoge.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="194"/>
        <source>Layout</source>
        <translation>Išdėstymas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="195"/>
        <source>The files can be shown either as grid with an emphasis on the thumbnails, or as list with an emphasis on getting a clear overview.</source>
        <translation>Failus galima rodyti tinkleliu, pabrėžiant miniatiūras, arba sąrašu, kad būtų aiški apžvalga.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="201"/>
        <source>grid view</source>
        <translation>tinklelio rodinys</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="207"/>
        <source>list view</source>
        <translation>sąrašo rodinys</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="213"/>
        <source>masonry view</source>
        <translation>mūrinis rodinys</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="225"/>
        <source>Hidden files</source>
        <translation>Paslėpti failai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="226"/>
        <source>Hidden files and folders are by default not included in the list of files.</source>
        <translation>Pagal numatytuosius nustatymus paslėpti failai ir aplankai į failų sąrašą neįtraukiami.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="231"/>
        <source>Show hidden files/folders</source>
        <translation>Rodyti paslėptus failus / aplankus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="239"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="102"/>
        <source>Tooltip</source>
        <translation>Patarimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="240"/>
        <source>When moving the mouse cursor over an entry, a tooltip with a larger preview and more information about the file or folder can be shown.</source>
        <translation>Užvedus pelės žymeklį ant įrašo, gali būti rodomas patarimas su didesne peržiūra ir daugiau informacijos apie failą ar aplanką.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="245"/>
        <source>Show tooltip with details</source>
        <translation>Rodyti patarimą su informacija</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="253"/>
        <source>Single clicks</source>
        <translation>Vienkartiniai spustelėjimai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="254"/>
        <source>By default the behavior of single clicks follows the standard behavior on Linux, where a single click opens a file or folder. Enabling this setting results in single clicks only selecting files and folders with double clicks required to actually open them.</source>
        <translation>Pagal numatytuosius nustatymus vienkartinis spustelėjimas veikia kaip įprasta Linux sistemoje – atveria failą ar aplanką. Įjungus šį nustatymą, vienu spustelėjimu failai ir aplankai tik pažymimi, o atverti juos reikia dukart spustelėjus.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="260"/>
        <source>Open with single click</source>
        <translation>Atverti vienu spustelėjimu</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="266"/>
        <source>Select with single click, open with double click</source>
        <translation>Vienu spustelėjimu žymėti, dukart – atverti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="279"/>
        <source>Selection</source>
        <translation>Žymėjimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="280"/>
        <source>Usually, once a folder is navigated away from any selection is lost. However, it is possible to remember the file/folder selection for each folder and have it recalled next time the folder is loaded.</source>
        <translation>Paprastai išėjus iš aplanko, žymėjimas prarandamas. Tačiau galima įsiminti kiekvieno aplanko failų / aplankų žymėjimą, kad jis būtų atkurtas kitą kartą įkėlus aplanką.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="285"/>
        <source>Remember selection for each folder</source>
        <translation>Įsiminti kiekvieno aplanko žymėjimą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="293"/>
        <source>Sections</source>
        <translation>Skiltys</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="294"/>
        <source>In the left column there are two sections that can be shown. The bookmarks are a combination of some standard locations on any computer and a customizable list of your own bookmarks. The devices are a list of storage devices found on your system.</source>
        <translation>Kairiajame stulpelyje galima rodyti dvi skiltis. Žymelės – tai kelių standartinių bet kurio kompiuterio vietų ir jūsų pačių žymelių sąrašo derinys. Įrenginiai – tai jūsų sistemoje rastų laikmenų sąrašas.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="299"/>
        <source>Show bookmarks</source>
        <translation>Rodyti žymeles</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="305"/>
        <source>Show devices</source>
        <translation>Rodyti įrenginius</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="314"/>
        <source>Include temporary devices</source>
        <translation>Įtraukti laikinus įrenginius</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="322"/>
        <source>Drag and drop</source>
        <translation>Nutempimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="323"/>
        <source>There are two different drag-and-drop actions that exist in the file dialog. 1) It is possible to drag folders from either the list or icon view (or both) and drop them on the bookmarks. And 2) it is possible to reorder the bookmarks through drag-and-drop.</source>
        <translation>Failų dialoge yra du skirtingi nutempimo veiksmai. 1) Aplankus galima nutempti iš sąrašo ar piktogramų rodinio (arba abiejų) ant žymelių. 2) Žymelių tvarką galima keisti jas nutempiant.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="328"/>
        <source>Enable drag-and-drop for grid view</source>
        <translation>Įjungti nutempimą tinklelio rodinyje</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="334"/>
        <source>Enable drag-and-drop for list view</source>
        <translation>Įjungti nutempimą sąrašo rodinyje</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="340"/>
        <source>Enable drag-and-drop for masonry view</source>
        <translation>Įjungti nutempimą mūriniame rodinyje</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="346"/>
        <source>Enable drag-and-drop for bookmarks</source>
        <translation>Įjungti nutempimą žymelėms</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="355"/>
        <source>For all files Lumento can either show an icon corresponding to its file type or a small thumbnail preview. The thumbnail can either be shown fitted into the available space or cropped to fill out the full space.</source>
        <translation>Kiekvienam failui Lumento gali rodyti jo tipą atitinkančią piktogramą arba mažą miniatiūrą. Miniatiūra gali būti sutalpinta į turimą vietą arba apkirpta, kad užpildytų visą vietą.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="360"/>
        <source>Show thumbnails</source>
        <translation>Rodyti miniatiūras</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="367"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="509"/>
        <source>Scale and crop thumbnails</source>
        <translation>Keisti miniatiūrų dydį ir apkirpti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="383"/>
        <source>independent size</source>
        <translation>savarankiškas dydis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="392"/>
        <source>follow global thumbnail size</source>
        <translation>pagal bendrą miniatiūrų dydį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="425"/>
        <source>Padding</source>
        <translation>Paraštė</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="426"/>
        <source>The empty space between the different thumbnails.</source>
        <translation>Tuščias tarpas tarp miniatiūrų.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="443"/>
        <source>Filename labels</source>
        <translation>Failų vardų etiketės</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="444"/>
        <source>Whether to show labels with filenames on top of the thumbnails. Labels for folders are always shown</source>
        <translation>Ar rodyti etiketes su failų vardais ant miniatiūrų. Aplankų etiketės rodomos visada</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="449"/>
        <source>filename labels in grid view</source>
        <translation>failų vardų etiketės tinklelio rodinyje</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="455"/>
        <source>filename labels in masonry view</source>
        <translation>failų vardų etiketės mūriniame rodinyje</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="463"/>
        <source>Folder thumbnails</source>
        <translation>Aplankų miniatiūros</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="464"/>
        <source>When hovering over a folder Lumento can give a preview of that folder by iterating through thumbnails of its content. Additionally, the timeout before changing the thumbnail and whether to loop around can be adjusted. Enabling the auto load setting preloads the first thumbnail when the parent folder is opened.</source>
        <translation>Užvedus žymeklį ant aplanko, Lumento gali parodyti jo peržiūrą, paeiliui rodydamas jo turinio miniatiūras. Be to, galima nustatyti laiką iki miniatiūros pakeitimo ir ar kartoti ratu. Įjungus automatinį įkėlimą, pirmoji miniatiūra įkeliama iš anksto, kai atveriamas tėvinis aplankas.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="469"/>
        <source>Enable folder thumbnails</source>
        <translation>Įjungti aplankų miniatiūras</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="478"/>
        <source>Loop through content</source>
        <translation>Kartoti turinį ratu</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="490"/>
        <source>Timeout:</source>
        <translation>Delsa:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="503"/>
        <source>Auto-load first thumbnail</source>
        <translation>Automatiškai įkelti pirmą miniatiūrą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="522"/>
        <source>Preview</source>
        <translation>Peržiūra</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="523"/>
        <source>The preview refers to the larger preview of a file shown behind the list of all files and folders. Various properties of that preview can be adjusted.</source>
        <translation>Peržiūra – tai didesnis failo vaizdas, rodomas už visų failų ir aplankų sąrašo. Galima keisti įvairias šios peržiūros savybes.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="528"/>
        <source>Show preview</source>
        <translation>Rodyti peržiūrą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="543"/>
        <source>color intensity:</source>
        <translation>spalvų intensyvumas:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="554"/>
        <source>Blur the preview</source>
        <translation>Sulieti peržiūrą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="560"/>
        <source>Mute its colors</source>
        <translation>Prislopinti jos spalvas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="566"/>
        <source>Higher resolution</source>
        <translation>Didesnė skyra</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="572"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="114"/>
        <source>Scale and crop</source>
        <translation>Keisti dydį ir apkirpti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="52"/>
        <source>Map tiles</source>
        <translation>Žemėlapio plytelės</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="54"/>
        <source>The map explorer draws the tiles of one tile server. Its address begins with http:// or https:// and holds %z, %x and %y, which stand for the zoom level and the column and row of a tile, for example https://tile.openstreetmap.org/%z/%x/%y.png. Tiles are kept on disk and drawn from there when the server cannot be reached.</source>
        <translation>Žemėlapių naršyklė piešia vieno plytelių serverio plyteles. Jo adresas prasideda http:// arba https:// ir turi %z, %x ir %y, kurie reiškia mastelį bei plytelės stulpelį ir eilutę, pavyzdžiui, https://tile.openstreetmap.org/%z/%x/%y.png. Plytelės laikomos diske ir piešiamos iš ten, kai serverio pasiekti nepavyksta.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="57"/>
        <source>Tile server address:</source>
        <translation>Plytelių serverio adresas:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="72"/>
        <source>The map cannot use this address: it needs http:// or https://, a host, and %z, %x and %y.</source>
        <translation>Žemėlapis negali naudoti šio adreso: jam reikia http:// arba https://, serverio vardo ir %z, %x bei %y.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="75"/>
        <source>Attribution shown on the map:</source>
        <translation>Žemėlapyje rodoma autorystė:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="126"/>
        <source>These settings can also be adjusted when setting up a slideshow.</source>
        <translation>Šiuos nustatymus taip pat galima keisti nustatant skaidrių peržiūrą.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="130"/>
        <source>Animation</source>
        <translation>Animacija</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="132"/>
        <source>The animation for switching images can be customized for slideshows.</source>
        <translation>Skaidrių peržiūrai galima pasirinkti atskirą vaizdų perjungimo animaciją.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="137"/>
        <source>Enable animations</source>
        <translation>Įjungti animacijas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="198"/>
        <source>Interval</source>
        <translation>Intervalas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="199"/>
        <source>This determines how long Lumento waits before switching to the next image in the list.</source>
        <translation>Tai nustato, kiek laiko Lumento laukia prieš pereidamas prie kito sąrašo vaizdo.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="205"/>
        <source>interval:</source>
        <translation>intervalas:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="220"/>
        <source>When the end of the image list has been reached Lumento can go to the first image and keep going.</source>
        <translation>Pasiekęs vaizdų sąrašo pabaigą, Lumento gali pereiti prie pirmojo vaizdo ir tęsti.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="225"/>
        <source>loop</source>
        <translation>kartoti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="236"/>
        <source>Shuffle</source>
        <translation>Maišymas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="237"/>
        <source>The images can either be shown in their normal or a randomly shuffled order.</source>
        <translation>Vaizdus galima rodyti įprasta arba atsitiktine tvarka.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="242"/>
        <source>shuffle</source>
        <translation>maišyti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="253"/>
        <source>Status info and window buttons</source>
        <translation>Būsenos informacija ir lango mygtukai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="254"/>
        <source>The status info and the window buttons can either remain visible or be hidden during slideshows.</source>
        <translation>Skaidrių peržiūros metu būsenos informacija ir lango mygtukai gali likti matomi arba būti paslėpti.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="259"/>
        <source>hide status info</source>
        <translation>slėpti būsenos informaciją</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="265"/>
        <source>hide window buttons</source>
        <translation>slėpti lango mygtukus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="276"/>
        <source>Include subfolders</source>
        <translation>Įtraukti poaplankius</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="277"/>
        <source>When starting a slideshow Lumento can also include images in subfolders.</source>
        <translation>Pradėdamas skaidrių peržiūrą, Lumento gali įtraukti ir poaplankių vaizdus.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="282"/>
        <source>include subfolders</source>
        <translation>įtraukti poaplankius</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="293"/>
        <source>Music files</source>
        <translation>Muzikos failai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="294"/>
        <source>Lumento can play some background music while a slideshow is running. You can select an individual file or multiple files. Lumento will restart from the beginning once the end is reached. During videos the volume of the music can optionally be reduced.</source>
        <translation>Skaidrių peržiūros metu Lumento gali groti foninę muziką. Galite pasirinkti vieną ar kelis failus. Pasiekęs pabaigą, Lumento vėl pradės nuo pradžios. Rodant vaizdo įrašus, muzikos garsumą galima sumažinti.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="299"/>
        <source>enable music</source>
        <translation>įjungti muziką</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="386"/>
        <source>file not found</source>
        <translation>failas nerastas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDeleteSymbol.qml" line="9"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDeleteSymbol.qml" line="39"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="474"/>
        <source>Delete?</source>
        <translation>Šalinti?</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="199"/>
        <source>Perform any mouse gesture or press any key combo</source>
        <translation>Atlikite bet kokį pelės gestą arba paspauskite bet kokį klavišų derinį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="211"/>
        <source>This key combination is reserved.</source>
        <translation>Šis klavišų derinys rezervuotas.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="212"/>
        <source>You can use it to reset Lumento to its default state.</source>
        <translation>Juo galite atkurti numatytąją Lumento būseną.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="218"/>
        <source>The left button is used for moving the main image around.</source>
        <translation>Kairysis mygtukas naudojamas pagrindiniam vaizdui judinti.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="219"/>
        <source>It can be used as part of a shortcut only when combined with modifier buttons (Alt, Ctrl, etc.).</source>
        <translation>Jis gali būti sparčiojo klavišo dalimi tik kartu su modifikavimo klavišais (Alt, Ctrl ir kt.).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="310"/>
        <source>Old shortcut:</source>
        <translation>Senas spartusis klavišas:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateEntry.qml" line="66"/>
        <source>click and drag to reorder</source>
        <translation>spustelėkite ir vilkite, kad pakeistumėte tvarką</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateRow.qml" line="94"/>
        <source>cycle through actions one by one</source>
        <translation>vykdyti veiksmus paeiliui</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateRow.qml" line="108"/>
        <source>reset after:</source>
        <translation>atstatyti po:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateRow.qml" line="125"/>
        <source>run all actions at once</source>
        <translation>vykdyti visus veiksmus iš karto</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="102"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="115"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="186"/>
        <source>Shortcuts not saved</source>
        <translation>Spartieji klavišai neįrašyti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="103"/>
        <source>The order of the duplicate shortcuts could not be saved.</source>
        <translation>Nepavyko įrašyti pasikartojančių sparčiųjų klavišų tvarkos.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="116"/>
        <source>Duplicate shortcuts</source>
        <translation>Pasikartojantys spartieji klavišai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="117"/>
        <source>In Lumento, a key or mouse combination can be used for more than one shortcut action. In such a situation, Lumento by default loops through the actions one by one each time the shortcut is triggered. Alternatively, all shortcut actions can be executed at the same time each time the shortcut is triggered. That behavior, and the order of the shortcuts (drag-and-drop of the entries) can be configured here. If you want to edit the key or mouse combinations or the associated shortcut actions, you can do so by visiting the other tabs on the left.</source>
        <translation>Lumento tas pats klavišų ar pelės derinys gali būti naudojamas keliems sparčiųjų klavišų veiksmams. Tokiu atveju pagal numatytuosius nustatymus Lumento kaskart iškvietus spartųjį klavišą vykdo veiksmus paeiliui. Arba kaskart iškvietus spartųjį klavišą galima vykdyti visus veiksmus vienu metu. Šią elgseną ir sparčiųjų klavišų tvarką (nutempiant įrašus) galima nustatyti čia. Jei norite keisti klavišų ar pelės derinius arba susietus veiksmus, tai galite padaryti kitose kairėje esančiose kortelėse.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="145"/>
        <source>no duplicate shortcuts found</source>
        <translation>pasikartojančių sparčiųjų klavišų nerasta</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="61"/>
        <source>executable:</source>
        <translation>vykdomasis failas:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="87"/>
        <source>additional flags:</source>
        <translation>papildomi parametrai:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="101"/>
        <source>quit after calling executable</source>
        <translation>iškvietus vykdomąjį failą, baigti darbą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="114"/>
        <source>add shortcut</source>
        <translation>pridėti spartųjį klavišą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="128"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="607"/>
        <source>no key combination set</source>
        <translation>klavišų derinys nenustatytas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalChip.qml" line="38"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="431"/>
        <source>Click to change shortcut</source>
        <translation>Spustelėkite, kad pakeistumėte spartųjį klavišą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="116"/>
        <source>The external shortcuts could not be saved.</source>
        <translation>Nepavyko įrašyti išorinių sparčiųjų klavišų.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="262"/>
        <source>External shortcuts</source>
        <translation>Išoriniai spartieji klavišai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="263"/>
        <source>In addition to a wide range of built-in shortcut actions, any external application, command, or script can be used as shortcut action. Note that relative file paths are not supported, however, you can use the following placeholders:</source>
        <translation>Be daugybės įtaisytųjų sparčiųjų klavišų veiksmų, sparčiojo klavišo veiksmu galima naudoti bet kurią išorinę programą, komandą ar scenarijų. Atminkite, kad santykiniai failų keliai nepalaikomi, tačiau galite naudoti šiuos vietaženklius:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="264"/>
        <source>filename including path</source>
        <translation>failo vardas su keliu</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="265"/>
        <source>filename without path</source>
        <translation>failo vardas be kelio</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="266"/>
        <source>directory containing file</source>
        <translation>failą turintis katalogas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="267"/>
        <source>If you type out a path, make sure to escape spaces accordingly by prepending a backslash:</source>
        <translation>Jei kelią rašote patys, prieš tarpus būtinai įrašykite kairinį brūkšnį:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="268"/>
        <source>Please note: any external shortcut action that is not associated with any mouse or key combination will not be saved.</source>
        <translation>Atminkite: išorinis sparčiojo klavišo veiksmas, nesusietas su jokiu pelės ar klavišų deriniu, nebus įrašytas.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="285"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="655"/>
        <source>This symbol indicates a key or mouse combination that is set for more than one shortcut action (for internal and external actions combined).</source>
        <translation>Šis simbolis žymi klavišų ar pelės derinį, nustatytą daugiau nei vienam sparčiojo klavišo veiksmui (įskaitant vidinius ir išorinius veiksmus).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="294"/>
        <source>add new external shortcut action</source>
        <translation>pridėti naują išorinio sparčiojo klavišo veiksmą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="323"/>
        <source>no external shortcuts set</source>
        <translation>išorinių sparčiųjų klavišų nenustatyta</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="41"/>
        <source>Escape key handling</source>
        <translation>Klavišo Escape elgsena</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="43"/>
        <source>The Escape key can be used to cancel special actions or modes instead of any configured shortcut action. Here the behavior in certain specific situations can be configured.</source>
        <translation>Klavišu Escape, užuot vykdžius jam priskirtą veiksmą, galima atšaukti specialius veiksmus ar režimus. Čia galima nustatyti elgseną tam tikrose situacijose.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="50"/>
        <source>leave document viewer if inside</source>
        <translation>išeiti iš dokumentų žiūryklės</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="58"/>
        <source>leave archive viewer if inside</source>
        <translation>išeiti iš archyvo žiūryklės</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="66"/>
        <source>hide barcodes if any visible</source>
        <translation>slėpti matomus brūkšninius kodus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="74"/>
        <source>remove filter if any set</source>
        <translation>šalinti nustatytą filtrą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="82"/>
        <source>leave photo sphere if any entered</source>
        <translation>išeiti iš atvertos sferinės nuotraukos</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="68"/>
        <source>Move image with mouse</source>
        <translation>Vaizdo judinimas pele</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="70"/>
        <source>Lumento can use both the left button of the mouse and the mouse wheel to move the image around. In that case, however, these actions are not available for shortcuts anymore, except when combined with one or more modifier buttons (Alt, Ctrl, etc.).</source>
        <translation>Vaizdui judinti Lumento gali naudoti ir kairįjį pelės mygtuką, ir pelės ratuką. Tačiau tokiu atveju šie veiksmai nebegalimi spartiesiems klavišams, nebent derinami su vienu ar keliais modifikavimo klavišais (Alt, Ctrl ir kt.).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="77"/>
        <source>move image with left button</source>
        <translation>judinti vaizdą kairiuoju mygtuku</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="85"/>
        <source>move image with mouse wheel</source>
        <translation>judinti vaizdą pelės ratuku</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="99"/>
        <source>Double click</source>
        <translation>Dvigubas spustelėjimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="100"/>
        <source>A double click is defined as two clicks in quick succession. This means that Lumento will have to wait a certain amount of time to see if there is a second click before acting on a single click. Thus, the threshold (specified in milliseconds) for detecting double clicks should be as small as possible while still allowing for reliable detection of double clicks. Setting this value to zero disables double clicks and treats them as two distinct single clicks.</source>
        <translation>Dvigubas spustelėjimas – tai du greitai vienas po kito atlikti spustelėjimai. Tai reiškia, kad prieš reaguodamas į vienkartinį spustelėjimą Lumento turi kurį laiką palaukti, ar nebus antro spustelėjimo. Todėl dvigubo spustelėjimo aptikimo slenkstis (milisekundėmis) turėtų būti kuo mažesnis, bet vis dar leidžiantis patikimai aptikti dvigubus spustelėjimus. Nustačius nulį, dvigubi spustelėjimai išjungiami ir laikomi dviem atskirais spustelėjimais.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="107"/>
        <source>threshold:</source>
        <translation>slenkstis:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="123"/>
        <source>Mouse Wheel</source>
        <translation>Pelės ratukas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="124"/>
        <source>The speed of scrolling is determined by a variety of factors. A touchpad typically allows for near pixel-perfect movements, whereas physical mice typically move the wheel in fixed steps. With certain hardware this can result in the physical mouse wheel to register a slow scrolling speed. Thus, the speed of scrolling with a mouse wheel can be scaled up here. Note that this setting does not affect the zoom speed!</source>
        <translation>Slinkimo greitis priklauso nuo įvairių veiksnių. Jutiklinis kilimėlis paprastai leidžia judėti beveik pikselio tikslumu, o fizinės pelės ratukas paprastai sukasi fiksuotais žingsniais. Su kai kuria aparatine įranga dėl to fizinės pelės ratuko slinkimas gali būti lėtas. Todėl čia galima padidinti slinkimo pelės ratuku greitį. Atminkite, kad šis nustatymas neturi įtakos mastelio keitimo greičiui!</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="131"/>
        <source>Increase scroll speed</source>
        <translation>Padidinti slinkimo greitį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="140"/>
        <source>Scaling factor</source>
        <translation>Didinimo koeficientas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="163"/>
        <source>On certain hardware, moving the mouse wheel by a single click can trigger multiple distinct mouse wheel events. Here a repeat delay can be set, which makes sure that any shortcut using mouse wheels is only triggered once until the configured delay has passed. Setting this to a value of 0 disabled this check altogether.</source>
        <translation>Su kai kuria aparatine įranga pasukus pelės ratuką vienu žingsniu gali kilti keli atskiri ratuko įvykiai. Čia galima nustatyti kartojimo delsą, užtikrinančią, kad spartusis klavišas su pelės ratuku būtų iškviestas tik kartą, kol nepraeis nustatyta delsa. Nustačius 0, šis tikrinimas visiškai išjungiamas.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="171"/>
        <source>Repeat delay</source>
        <translation>Kartojimo delsa</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="189"/>
        <source>Hide mouse cursor</source>
        <translation>Slėpti pelės žymeklį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="190"/>
        <source>Whenever an image is viewed and mouse cursor rests on the image it is possible to hide the mouse cursor after a set timeout. This way the cursor does not get in the way of actually viewing an image.</source>
        <translation>Kai peržiūrimas vaizdas ir pelės žymeklis stovi ant jo, žymeklį galima paslėpti po nustatyto laiko. Taip žymeklis netrukdo žiūrėti vaizdo.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="197"/>
        <source>hide cursor after timeout</source>
        <translation>slėpti žymeklį po tam tikro laiko</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="18"/>
        <source>Viewing Images</source>
        <translation>Vaizdų peržiūra</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="19"/>
        <source>Current File</source>
        <translation>Dabartinis failas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="20"/>
        <source>Current Folder</source>
        <translation>Dabartinis aplankas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="28"/>
        <source>Next image</source>
        <translation>Kitas vaizdas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="29"/>
        <source>Previous image</source>
        <translation>Ankstesnis vaizdas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="30"/>
        <source>Go to first image</source>
        <translation>Eiti į pirmą vaizdą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="31"/>
        <source>Go to last image</source>
        <translation>Eiti į paskutinį vaizdą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="32"/>
        <source>Next archive or document</source>
        <translation>Kitas archyvas ar dokumentas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="33"/>
        <source>Previous archive or document</source>
        <translation>Ankstesnis archyvas ar dokumentas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="34"/>
        <source>Next sibling file</source>
        <translation>Kitas gretimas failas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="35"/>
        <source>Previous sibling file</source>
        <translation>Ankstesnis gretimas failas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="36"/>
        <source>Zoom In</source>
        <translation>Didinti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="37"/>
        <source>Zoom Out</source>
        <translation>Mažinti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="38"/>
        <source>Zoom to Actual Size (toggle)</source>
        <translation>Tikrasis dydis (perjungti)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="39"/>
        <source>Specify desired zoom level</source>
        <translation>Nurodyti norimą mastelį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="40"/>
        <source>Zoom to Fit Window (toggle)</source>
        <translation>Sutalpinti lange (perjungti)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="41"/>
        <source>Reset Zoom</source>
        <translation>Atstatyti mastelį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="42"/>
        <source>Rotate Right</source>
        <translation>Pasukti dešinėn</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="43"/>
        <source>Rotate Left</source>
        <translation>Pasukti kairėn</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="44"/>
        <source>Reset Rotation</source>
        <translation>Atstatyti pasukimą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="45"/>
        <source>Mirror Horizontally</source>
        <translation>Atspindėti horizontaliai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="46"/>
        <source>Mirror Vertically</source>
        <translation>Atspindėti vertikaliai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="47"/>
        <source>Reset Mirror</source>
        <translation>Atstatyti atspindį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="48"/>
        <source>Load a random image</source>
        <translation>Įkelti atsitiktinį vaizdą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="49"/>
        <source>Hide/Show face tags (stored in metadata)</source>
        <translation>Slėpti / rodyti veidų žymas (saugomas metaduomenyse)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="51"/>
        <source>Find next</source>
        <translation>Ieškoti toliau</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="52"/>
        <source>Load image at actual size by default (toggle)</source>
        <translation>Pagal numatytuosius nustatymus įkelti tikruoju dydžiu (perjungti)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="53"/>
        <source>Stream content to Chromecast device</source>
        <translation>Transliuoti turinį į Chromecast įrenginį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="54"/>
        <source>Flick view left</source>
        <translation>Nubraukti rodinį kairėn</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="55"/>
        <source>Flick view right</source>
        <translation>Nubraukti rodinį dešinėn</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="56"/>
        <source>Flick view up</source>
        <translation>Nubraukti rodinį aukštyn</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="57"/>
        <source>Flick view down</source>
        <translation>Nubraukti rodinį žemyn</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="58"/>
        <source>Move view left</source>
        <translation>Perkelti rodinį kairėn</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="59"/>
        <source>Move view right</source>
        <translation>Perkelti rodinį dešinėn</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="60"/>
        <source>Move view up</source>
        <translation>Perkelti rodinį aukštyn</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="61"/>
        <source>Move view down</source>
        <translation>Perkelti rodinį žemyn</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="62"/>
        <source>Go to left edge of image</source>
        <translation>Eiti į kairįjį vaizdo kraštą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="63"/>
        <source>Go to right edge of image</source>
        <translation>Eiti į dešinįjį vaizdo kraštą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="64"/>
        <source>Go to top edge of image</source>
        <translation>Eiti į viršutinį vaizdo kraštą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="65"/>
        <source>Go to bottom edge of image</source>
        <translation>Eiti į apatinį vaizdo kraštą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="66"/>
        <source>Remove star rating of image</source>
        <translation>Šalinti vaizdo žvaigždučių įvertinimą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="67"/>
        <source>Set rating of image to 1 star</source>
        <translation>Įvertinti vaizdą 1 žvaigždute</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="68"/>
        <source>Set rating of image to 2 stars</source>
        <translation>Įvertinti vaizdą 2 žvaigždutėmis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="69"/>
        <source>Set rating of image to 3 stars</source>
        <translation>Įvertinti vaizdą 3 žvaigždutėmis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="70"/>
        <source>Set rating of image to 4 stars</source>
        <translation>Įvertinti vaizdą 4 žvaigždutėmis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="71"/>
        <source>Set rating of image to 5 stars</source>
        <translation>Įvertinti vaizdą 5 žvaigždutėmis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="73"/>
        <source>Enter viewer mode</source>
        <translation>Įjungti žiūryklės režimą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="74"/>
        <source>Rename File</source>
        <translation>Pervadinti failą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="75"/>
        <source>Delete File</source>
        <translation>Šalinti failą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="76"/>
        <source>Delete File permanently (without confirmation)</source>
        <translation>Negrįžtamai šalinti failą (be patvirtinimo)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="77"/>
        <source>Move file to trash (without confirmation)</source>
        <translation>Perkelti failą į šiukšlinę (be patvirtinimo)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="78"/>
        <source>Restore file from trash</source>
        <translation>Atkurti failą iš šiukšlinės</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="79"/>
        <source>Copy File to a New Location</source>
        <translation>Kopijuoti failą į naują vietą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="80"/>
        <source>Move File to a New Location</source>
        <translation>Perkelti failą į naują vietą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="81"/>
        <source>Copy Image to Clipboard</source>
        <translation>Kopijuoti vaizdą į iškarpinę</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="82"/>
        <source>Save image in another format</source>
        <translation>Įrašyti vaizdą kitu formatu</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="83"/>
        <source>Print current photo</source>
        <translation>Spausdinti dabartinę nuotrauką</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="84"/>
        <source>Play/Pause animation/video</source>
        <translation>Leisti / pristabdyti animaciją / vaizdo įrašą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="85"/>
        <source>Go ahead 5 seconds in video</source>
        <translation>Vaizdo įraše peršokti 5 sekundes pirmyn</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="86"/>
        <source>Go back 5 seconds in video</source>
        <translation>Vaizdo įraše grįžti 5 sekundes atgal</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="87"/>
        <source>Start tagging faces</source>
        <translation>Pradėti žymėti veidus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="88"/>
        <source>Enter photo sphere</source>
        <translation>Įeiti į sferinę nuotrauką</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="89"/>
        <source>Detect QR and barcodes</source>
        <translation>Aptikti QR ir brūkšninius kodus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="90"/>
        <source>Crop image</source>
        <translation>Apkirpti vaizdą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="92"/>
        <source>Open file (browse images)</source>
        <translation>Atverti failą (naršyti vaizdus)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="93"/>
        <source>Show map explorer</source>
        <translation>Rodyti žemėlapių naršyklę</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="94"/>
        <source>Filter images in folder</source>
        <translation>Filtruoti aplanko vaizdus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="95"/>
        <source>Advanced image sort (Setup)</source>
        <translation>Išplėstinis vaizdų rikiavimas (sąranka)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="96"/>
        <source>Advanced image sort (Quickstart)</source>
        <translation>Išplėstinis vaizdų rikiavimas (greita pradžia)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="97"/>
        <source>Start Slideshow (Setup)</source>
        <translation>Pradėti skaidrių peržiūrą (sąranka)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="98"/>
        <source>Start Slideshow (Quickstart)</source>
        <translation>Pradėti skaidrių peržiūrą (greita pradžia)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="100"/>
        <source>Show Context Menu</source>
        <translation>Rodyti kontekstinį meniu</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="101"/>
        <source>Hide/Show main menu</source>
        <translation>Slėpti / rodyti pagrindinį meniu</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="102"/>
        <source>Hide/Show metadata</source>
        <translation>Slėpti / rodyti metaduomenis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="103"/>
        <source>Hide/Show thumbnails</source>
        <translation>Slėpti / rodyti miniatiūras</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="104"/>
        <source>Toggle fullscreen mode</source>
        <translation>Perjungti viso ekrano režimą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="105"/>
        <source>Close window (hides to system tray if enabled)</source>
        <translation>Užverti langą (jei įjungta, paslepia į sistemos dėklą)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="106"/>
        <source>Quit Lumento</source>
        <translation>Baigti Lumento darbą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="108"/>
        <source>Show Settings</source>
        <translation>Rodyti nustatymus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="109"/>
        <source>About Lumento</source>
        <translation>Apie Lumento</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="110"/>
        <source>Show log/debug messages</source>
        <translation>Rodyti žurnalo / derinimo pranešimus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="111"/>
        <source>Reset current session</source>
        <translation>Atkurti dabartinį seansą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="112"/>
        <source>Reset current session and hide window</source>
        <translation>Atkurti dabartinį seansą ir paslėpti langą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="187"/>
        <source>The shortcuts could not be written. Your changes are kept on this page.</source>
        <translation>Nepavyko įrašyti sparčiųjų klavišų. Jūsų pakeitimai lieka šiame puslapyje.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="551"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="38"/>
        <source>Sibling Settings</source>
        <translation>Gretimų failų nustatymai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="623"/>
        <source>Lumento is highly customizable by shortcuts. Both key shortcuts and mouse gestures can be used. The list of all available actions is available below and can be filtered by keywords. A key shortcut or mouse gesture can be assigned to multiple actions. How this situation is handled can be adjusted from another tab that can be found along the left side of the window.</source>
        <translation>Lumento galima labai lanksčiai valdyti sparčiaisiais klavišais. Galima naudoti ir klavišų derinius, ir pelės gestus. Visų galimų veiksmų sąrašas pateiktas toliau, jį galima filtruoti pagal raktažodžius. Klavišų derinį ar pelės gestą galima priskirti keliems veiksmams. Kaip tokia situacija tvarkoma, galima nustatyti kitoje kortelėje kairėje lango pusėje.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="662"/>
        <source>Type here any text to filter the list of shortcuts and key/mouse combinations</source>
        <translation>Įveskite tekstą sparčiųjų klavišų ir klavišų / pelės derinių sąrašui filtruoti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="704"/>
        <source>no shortcut found</source>
        <translation>spartusis klavišas nerastas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="33"/>
        <source>Changes will be saved automatically</source>
        <translation>Pakeitimai bus įrašyti automatiškai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="44"/>
        <source>A sibling of a file is the first file in a sibling folder. That is the next/previous folder in the current parent folder. If there is none, Lumento can move up a certain number of levels and descend down a certain number of levels to find the sibling file. Setting the maximum levels down to 0 and maximum levels up to 1 restricts Lumento to only look for folders in its immediate parent and no further.</source>
        <translation>Gretimas failas – tai pirmas failas gretimame aplanke, t. y. kitame / ankstesniame dabartinio tėvinio aplanko aplanke. Jei tokio nėra, Lumento gali pakilti tam tikrą lygių skaičių aukštyn ir nusileisti tam tikrą lygių skaičių žemyn, kad rastų gretimą failą. Nustačius didžiausią lygių žemyn skaičių į 0, o aukštyn – į 1, Lumento ieškos aplankų tik tiesioginiame tėviniame aplanke.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="51"/>
        <source>Maximum number of levels up:</source>
        <translation>Daugiausia lygių aukštyn:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="64"/>
        <source>Maximum number of levels down:</source>
        <translation>Daugiausia lygių žemyn:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="77"/>
        <source>Maximum number of iterations in total:</source>
        <translation>Daugiausia iteracijų iš viso:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="125"/>
        <source>Spacing</source>
        <translation>Tarpai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="127"/>
        <source>Lumento preloads thumbnails for all files in the current folder and lines them up side by side. In between each thumbnail image it is possible to add a little bit of blank space to better separate the individual images.</source>
        <translation>Lumento iš anksto įkelia visų dabartinio aplanko failų miniatiūras ir išrikiuoja jas greta. Tarp miniatiūrų galima palikti šiek tiek tuščios vietos, kad atskiri vaizdai būtų geriau atskirti.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="148"/>
        <source>Highlight</source>
        <translation>Paryškinimas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="149"/>
        <source>The thumbnail corresponding to the currently loaded image is highlighted so that it is easy to spot. The same highlight effect is used when hovering over a thumbnail image. The different effects can be combined as desired.</source>
        <translation>Šiuo metu įkelto vaizdo miniatiūra paryškinama, kad ją būtų lengva pastebėti. Tas pats paryškinimo efektas naudojamas užvedus žymeklį ant miniatiūros. Skirtingus efektus galima derinti pagal pageidavimą.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="159"/>
        <source>invert background color</source>
        <translation>invertuoti fono spalvą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="166"/>
        <source>invert label color</source>
        <translation>invertuoti etiketės spalvą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="173"/>
        <source>line below</source>
        <translation>linija apačioje</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="180"/>
        <source>magnify</source>
        <translation>padidinti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="194"/>
        <source>lift up</source>
        <translation>pakelti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="222"/>
        <source>Top or Bottom</source>
        <translation>Viršuje ar apačioje</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="223"/>
        <source>With the integrated interface, the thumbnail bar can be shown along the top or bottom edge of the main area. Note that this setting is preserved when changing the interface variant.</source>
        <translation>Integruotoje sąsajoje miniatiūrų juostą galima rodyti prie viršutinio arba apatinio pagrindinės srities krašto. Atminkite, kad šis nustatymas išlaikomas keičiant sąsajos variantą.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="230"/>
        <source>Enable thumbnail bar</source>
        <translation>Įjungti miniatiūrų juostą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="272"/>
        <source>Center on active</source>
        <translation>Centruoti aktyvią</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="273"/>
        <source>When switching between images Lumento always makes sure that the thumbnail corresponding to the currently viewed image is visible somewhere along the thumbnail bar. Additionally it is possible to tell Lumento to not only keep it visible but also keep it in the center of the edge.</source>
        <translation>Perjungiant vaizdus, Lumento visada užtikrina, kad dabar peržiūrimo vaizdo miniatiūra būtų matoma miniatiūrų juostoje. Be to, galima nurodyti Lumento ne tik ją rodyti, bet ir laikyti krašto centre.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="280"/>
        <source>keep active thumbnail in center</source>
        <translation>laikyti aktyvią miniatiūrą centre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="293"/>
        <source>The visibility of the thumbnail bar can be set depending on personal choice. The bar can either always be kept visible, it can be hidden unless the mouse cursor is close to the respective screen edge, or it can be kept visible unless the main image has been zoomed in.</source>
        <translation>Miniatiūrų juostos matomumą galima nustatyti pagal asmeninį pasirinkimą. Juosta gali būti visada matoma, paslėpta, kol pelės žymeklis nepriartėja prie atitinkamo ekrano krašto, arba matoma, kol pagrindinis vaizdas nepriartintas.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="89"/>
        <source>Size</source>
        <translation>Dydis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="91"/>
        <source>The thumbnails are typically hidden behind one of the screen edges. Which screen edge can be specified in the interface settings. The size of the thumbnails refers to the maximum size of each individual thumbnail image.</source>
        <translation>Miniatiūros paprastai paslėptos už vieno iš ekrano kraštų. Kuris kraštas – galima nurodyti sąsajos nustatymuose. Miniatiūrų dydis – tai didžiausias kiekvienos atskiros miniatiūros dydis.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="115"/>
        <source>The thumbnail for an image can either be scaled to fit fully inside the maximum size specified above, or it can be scaled and cropped such that it takes up all available space. In the latter case some parts of a thumbnail image might be cut off. In addition, thumbnails that are smaller than the size specified above can be kept at their original size.</source>
        <translation>Vaizdo miniatiūrą galima sumažinti, kad visa tilptų į aukščiau nurodytą didžiausią dydį, arba pakeisti jos dydį ir apkirpti, kad ji užimtų visą turimą vietą. Pastaruoju atveju dalis miniatiūros gali būti nukirpta. Be to, už aukščiau nurodytą dydį mažesnes miniatiūras galima palikti originalaus dydžio.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="117"/>
        <source>A third option is to scale all thumbnails to the height of the bar and vary their width. Note that this requires all thumbnails to be preloaded at the start potentially causing short stutters in the interface. Such a listing of images at various widths can also be a little more difficult to scroll through.</source>
        <translation>Trečia galimybė – pritaikyti visas miniatiūras prie juostos aukščio, keičiant jų plotį. Atminkite, kad tam visas miniatiūras reikia iš anksto įkelti pradžioje, todėl sąsaja gali trumpam strigti. Tokį skirtingo pločio vaizdų sąrašą taip pat gali būti šiek tiek sunkiau slinkti.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="127"/>
        <source>fit thumbnail</source>
        <translation>sutalpinti miniatiūrą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="134"/>
        <source>scale and crop thumbnail</source>
        <translation>keisti miniatiūros dydį ir apkirpti</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="167"/>
        <source>Icons only</source>
        <translation>Tik piktogramos</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="168"/>
        <source>Instead of loading actual thumbnail images in the background, Lumento can instead simply show the respective icon for the filetype. This requires much fewer resources and time but is not as user friendly.</source>
        <translation>Užuot fone įkėlęs tikras miniatiūras, Lumento gali tiesiog rodyti atitinkamo failo tipo piktogramą. Tam reikia daug mažiau išteklių ir laiko, tačiau tai ne taip patogu.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="178"/>
        <source>use actual thumbnail images</source>
        <translation>naudoti tikras miniatiūras</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="185"/>
        <source>use filetype icons</source>
        <translation>naudoti failų tipų piktogramas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="51"/>
        <source>Label</source>
        <translation>Etiketė</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="53"/>
        <source>On top of each thumbnail image Lumento can put a small text label with the filename. The font size of the filename is freely adjustable. If a filename is too long for the available space only the beginning and end of the filename will be visible. Additionally, the label of thumbnails that are neither loaded nor hovered can be shown with less opacity.</source>
        <translation>Ant kiekvienos miniatiūros Lumento gali uždėti mažą teksto etiketę su failo vardu. Failo vardo šrifto dydį galima laisvai keisti. Jei failo vardas per ilgas turimai vietai, bus matoma tik jo pradžia ir pabaiga. Be to, neįkeltų ir nepažymėtų žymekliu miniatiūrų etiketės gali būti rodomos mažiau ryškios.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="60"/>
        <source>show filename label</source>
        <translation>rodyti failo vardo etiketę</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="88"/>
        <source>decrease opacity for inactive thumbnails</source>
        <translation>sumažinti neaktyvių miniatiūrų nepermatomumą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="103"/>
        <source>Lumento can show additional information about an image in the form of a tooltip that is shown when the mouse cursor hovers above a thumbnail. The displayed information includes the full file name, file size, and file type.</source>
        <translation>Lumento gali rodyti papildomą informaciją apie vaizdą patarime, kuris pasirodo užvedus pelės žymeklį ant miniatiūros. Rodoma informacija apima visą failo vardą, failo dydį ir failo tipą.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="113"/>
        <source>The folder cannot be used for the thumbnail cache: %1</source>
        <translation>Aplanko negalima naudoti miniatiūrų podėliui: %1</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="156"/>
        <source>Thumbnails can be cached, so that each later time they are needed they are produced almost at once. The cache follows the common standard for thumbnail caches shared between applications.</source>
        <translation>Miniatiūras galima laikyti podėlyje, kad vėliau kaskart jų prireikus jos būtų pateikiamos beveik iš karto. Podėlis atitinka įprastą programų bendrai naudojamų miniatiūrų podėlių standartą.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="166"/>
        <source>enable cache</source>
        <translation>įjungti podėlį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="175"/>
        <source>use default cache directory</source>
        <translation>naudoti numatytąjį podėlio katalogą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="187"/>
        <source>Click to select custom base directory for thumbnail cache</source>
        <translation>Spustelėkite, kad pasirinktumėte pasirinktinį miniatiūrų podėlio bazinį katalogą</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="215"/>
        <source>Exclude folders</source>
        <translation>Neįtraukti aplankų</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="216"/>
        <source>When an image is loaded Lumento preloads thumbnails for all images found in the current folder. Certain types of network folders and some cloud providers do not fully sync their files unless accessed. To avoid unnecessarily downloading large amount of files, it is possible to exclude specific directories from any sort of caching and preloading. Note that for files in these folders you will still see thumbnails consisting of filetype icons.</source>
        <translation>Įkeldamas vaizdą, Lumento iš anksto įkelia visų dabartiniame aplanke rastų vaizdų miniatiūras. Kai kurie tinklo aplankai ir debesijos paslaugos nevisiškai sinchronizuoja failus, kol jie nepasiekiami. Kad be reikalo nebūtų atsisiunčiama daug failų, tam tikrus katalogus galima išskirti iš bet kokio podėlio ir išankstinio įkėlimo. Atminkite, kad šių aplankų failams vis tiek bus rodomos miniatiūros iš failų tipų piktogramų.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="225"/>
        <source>Exclude network shares (if any) from caching</source>
        <translation>Neįtraukti tinklo bendrinamų aplankų (jei yra) į podėlį</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="241"/>
        <source>Cloud providers to exclude from caching:</source>
        <translation>Debesijos paslaugos, neįtraukiamos į podėlį:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="280"/>
        <source>Do not cache these folders:</source>
        <translation>Šių aplankų nelaikyti podėlyje:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="288"/>
        <source>One folder per line</source>
        <translation>Po vieną aplanką eilutėje</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="302"/>
        <source>Add folder</source>
        <translation>Pridėti aplanką</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="323"/>
        <source>How many threads</source>
        <translation>Gijų skaičius</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="324"/>
        <source>In order to speed up loading all the thumbnails in a folder Lumento uses multiple threads simultaneously. On more powerful systems, a larger number of threads can result in much faster loading of all the thumbnails of a folder. Too many threads, however, might make a system feel slow for a short time.</source>
        <translation>Kad visos aplanko miniatiūros būtų įkeliamos greičiau, Lumento vienu metu naudoja kelias gijas. Galingesnėse sistemose didesnis gijų skaičius gali gerokai paspartinti visų aplanko miniatiūrų įkėlimą. Tačiau per daug gijų gali trumpam sulėtinti sistemą.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="41"/>
        <source>dark gray</source>
        <translation>tamsiai pilka</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="42"/>
        <source>dark red</source>
        <translation>tamsiai raudona</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="43"/>
        <source>dark green</source>
        <translation>tamsiai žalia</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="44"/>
        <source>dark blue</source>
        <translation>tamsiai mėlyna</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="45"/>
        <source>dark orange</source>
        <translation>tamsiai oranžinė</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="46"/>
        <source>light gray</source>
        <translation>šviesiai pilka</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="47"/>
        <source>light red</source>
        <translation>šviesiai raudona</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="48"/>
        <source>light green</source>
        <translation>šviesiai žalia</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="49"/>
        <source>light blue</source>
        <translation>šviesiai mėlyna</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="50"/>
        <source>light orange</source>
        <translation>šviesiai oranžinė</translation>
    </message>
</context>
<context>
    <name>slideshow</name>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="12"/>
        <source>Slideshow setup</source>
        <translation>Skaidrių peržiūros sąranka</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="40"/>
        <source>Start slideshow</source>
        <translation>Pradėti skaidrių peržiūrą</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="53"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="32"/>
        <source>immediately, without animation</source>
        <translation>iš karto, be animacijos</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="55"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="34"/>
        <source>pretty fast animation</source>
        <translation>gana greita animacija</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="57"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="36"/>
        <source>not too fast and not too slow</source>
        <translation>nei per greita, nei per lėta</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="58"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="37"/>
        <source>very slow animation</source>
        <translation>labai lėta animacija</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="194"/>
        <source>interval</source>
        <translation>intervalas</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="215"/>
        <source>animation</source>
        <translation>animacija</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="222"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="151"/>
        <source>Ken Burns effect</source>
        <translation>Keno Burnso efektas</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="222"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="151"/>
        <source>opacity</source>
        <translation>nepermatomumas</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="223"/>
        <source>along x-axis</source>
        <translation>išilgai x ašies</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="223"/>
        <source>along y-axis</source>
        <translation>išilgai y ašies</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="224"/>
        <source>rotation</source>
        <translation>pasukimas</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="224"/>
        <source>explosion</source>
        <translation>sprogimas</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="225"/>
        <source>implosion</source>
        <translation>implozija</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="225"/>
        <source>choose one at random</source>
        <translation>parinkti atsitiktinai</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="237"/>
        <source>animation speed</source>
        <translation>animacijos greitis</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="247"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="163"/>
        <source>slow</source>
        <translation>lėta</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="263"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="177"/>
        <source>fast</source>
        <translation>greita</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="271"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="185"/>
        <source>current speed</source>
        <translation>dabartinis greitis</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="284"/>
        <source>looping</source>
        <translation>ciklas</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="290"/>
        <source>loop over all files</source>
        <translation>kartoti visus failus ratu</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="302"/>
        <source>shuffle</source>
        <translation>maišymas</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="308"/>
        <source>shuffle all files</source>
        <translation>maišyti visus failus</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="320"/>
        <source>subfolders</source>
        <translation>poaplankiai</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="326"/>
        <source>include images in subfolders</source>
        <translation>įtraukti poaplankių vaizdus</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="338"/>
        <source>status info</source>
        <translation>būsenos informacija</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="344"/>
        <source>hide status info during slideshow</source>
        <translation>slėpti būsenos informaciją skaidrių peržiūros metu</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="356"/>
        <source>window buttons</source>
        <translation>lango mygtukai</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="362"/>
        <source>hide window buttons during slideshow</source>
        <translation>slėpti lango mygtukus skaidrių peržiūros metu</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="375"/>
        <source>music</source>
        <translation>muzika</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="384"/>
        <source>enable music</source>
        <translation>įjungti muziką</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="187"/>
        <source>Click to go to the previous image</source>
        <translation>Spustelėkite, kad pereitumėte prie ankstesnio vaizdo</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="188"/>
        <source>Click to go to the next image</source>
        <translation>Spustelėkite, kad pereitumėte prie kito vaizdo</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="189"/>
        <source>Click to exit slideshow</source>
        <translation>Spustelėkite, kad išeitumėte iš skaidrių peržiūros</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="190"/>
        <source>Click to pause slideshow</source>
        <translation>Spustelėkite, kad pristabdytumėte skaidrių peržiūrą</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="191"/>
        <source>Click to play slideshow</source>
        <translation>Spustelėkite, kad paleistumėte skaidrių peržiūrą</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControlsModernPopout.qml" line="12"/>
        <source>Slideshow</source>
        <comment>Window title</comment>
        <translation>Skaidrių peržiūra</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="45"/>
        <source>Slideshow started.</source>
        <translation>Skaidrių peržiūra pradėta.</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="309"/>
        <source>Slideshow</source>
        <translation>Skaidrių peržiūra</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <location filename="../qml/image/LMImageStartupError.qml" line="12"/>
        <source>Unable to open</source>
        <translation>Nepavyko atverti</translation>
    </message>
</context>
<context>
    <name>statusinfo</name>
    <message>
        <location filename="../qml/ongoing/modern/elements/LMStatusInfoMouseAreaModern.qml" line="11"/>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernDragArea.qml" line="20"/>
        <source>Click and drag to move status info around</source>
        <translation>Spustelėkite ir vilkite, kad perkeltumėte būsenos informaciją</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernCasting.qml" line="26"/>
        <source>Connected to:</source>
        <translation>Prisijungta prie:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernColorProfile.qml" line="33"/>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="35"/>
        <source>unknown color profile</source>
        <translation>nežinomas spalvų profilis</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernFilterBox.qml" line="35"/>
        <source>Filter:</source>
        <extracomment>This refers to the currently set filter</extracomment>
        <translation>Filtras:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernFilterBox.qml" line="67"/>
        <source>Click to remove filter</source>
        <translation>Spustelėkite, kad pašalintumėte filtrą</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernItemsBox.qml" line="78"/>
        <source>Click and drag to move window around</source>
        <translation>Spustelėkite ir vilkite, kad perkeltumėte langą</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernItemsBox.qml" line="93"/>
        <source>Click anywhere to open a file</source>
        <translation>Spustelėkite bet kur, kad atvertumėte failą</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="61"/>
        <source>status info</source>
        <translation>būsenos informacija</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="163"/>
        <source>This is a beta release and is intended for testing only.</source>
        <translation>Tai beta versija, skirta tik bandymams.</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="178"/>
        <source>Special Action</source>
        <translation>Specialusis veiksmas</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="215"/>
        <source>Status info</source>
        <translation>Būsenos informacija</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="221"/>
        <source>Manage status info</source>
        <translation>Tvarkyti būsenos informaciją</translation>
    </message>
</context>
<context>
    <name>streaming</name>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="11"/>
        <source>Streaming (Chromecast)</source>
        <translation>Transliavimas (Chromecast)</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="23"/>
        <source>Connect</source>
        <translation>Prisijungti</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="33"/>
        <source>Disconnect</source>
        <translation>Atsijungti</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="130"/>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="152"/>
        <source>No devices found</source>
        <translation>Įrenginių nerasta</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="145"/>
        <source>Status:</source>
        <translation>Būsena:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="150"/>
        <source>Looking for Chromecast devices</source>
        <translation>Ieškoma Chromecast įrenginių</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="151"/>
        <source>Select which device to connect to</source>
        <translation>Pasirinkite įrenginį, prie kurio jungtis</translation>
    </message>
</context>
<context>
    <name>thumbnails</name>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="45"/>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="85"/>
        <source>Reload thumbnail</source>
        <translation>Iš naujo įkelti miniatiūrą</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnails.qml" line="195"/>
        <source>No file loaded</source>
        <translation>Neįkeltas joks failas</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsTile.qml" line="174"/>
        <source>File size:</source>
        <translation>Failo dydis:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsTile.qml" line="176"/>
        <source>File type:</source>
        <translation>Failo tipas:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="95"/>
        <source>thumbnail image</source>
        <translation>miniatiūra</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="143"/>
        <source>visibility</source>
        <translation>matomumas</translation>
    </message>
</context>
<context>
    <name>trayicon</name>
    <message>
        <location filename="../qml/ongoing/LMTrayIcon.qml" line="41"/>
        <source>Show Lumento</source>
        <translation>Rodyti Lumento</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMTrayIcon.qml" line="42"/>
        <source>Hide Lumento</source>
        <translation>Slėpti Lumento</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMTrayIcon.qml" line="47"/>
        <source>Quit Lumento</source>
        <translation>Baigti Lumento darbą</translation>
    </message>
</context>
<context>
    <name>unavailable</name>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="45"/>
        <source>Unavailable</source>
        <translation>Negalima</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="46"/>
        <source>This file type does not support face tags.</source>
        <translation>Šis failo tipas nepalaiko veidų žymų.</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="54"/>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="107"/>
        <source>Feature unavailable</source>
        <translation>Funkcija negalima</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="55"/>
        <source>Streaming is not supported by this build of Lumento.</source>
        <translation>Ši Lumento versija nepalaiko transliavimo.</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="108"/>
        <source>Photo spheres are not supported by this build of Lumento.</source>
        <translation>Ši Lumento versija nepalaiko sferinių nuotraukų.</translation>
    </message>
</context>
<context>
    <name>wizard</name>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="352"/>
        <source>Start Lumento</source>
        <translation>Paleisti Lumento</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="387"/>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="402"/>
        <source>Error:</source>
        <translation>Klaida:</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="400"/>
        <source>Unable to store interface selection</source>
        <translation>Nepavyko įrašyti sąsajos pasirinkimo</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="401"/>
        <source>Lumento was unable to store your interface selection. If this issue persists, try changing it later from the settings manager.</source>
        <translation>Lumento nepavyko įrašyti jūsų pasirinktos sąsajos. Jei problema kartosis, vėliau pabandykite ją pakeisti nustatymų tvarkytuvėje.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="470"/>
        <source>No issues were found.</source>
        <translation>Problemų nerasta.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="479"/>
        <source>Reset shortcuts?</source>
        <translation>Atkurti sparčiuosius klavišus?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="479"/>
        <source>This will replace the current shortcuts with the default set. Continue?</source>
        <translation>Dabartiniai spartieji klavišai bus pakeisti numatytuoju rinkiniu. Tęsti?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="524"/>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="567"/>
        <source>Reset successful</source>
        <translation>Atkurta sėkmingai</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="524"/>
        <source>The shortcuts were reset successfully.</source>
        <translation>Spartieji klavišai sėkmingai atkurti.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="530"/>
        <source>Reset settings?</source>
        <translation>Atkurti nustatymus?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="530"/>
        <source>This will replace the current settings with their defaults. Continue?</source>
        <translation>Dabartiniai nustatymai bus pakeisti numatytaisiais. Tęsti?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="567"/>
        <source>The settings were reset successfully.</source>
        <translation>Nustatymai sėkmingai atkurti.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="583"/>
        <source>Success</source>
        <translation>Pavyko</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="583"/>
        <source>All extensions have been enabled.</source>
        <translation>Visi plėtiniai įjungti.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="586"/>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="586"/>
        <source>Failed to enable all extensions. Please try to enable them manually from the settings manager.</source>
        <translation>Nepavyko įjungti visų plėtinių. Pabandykite juos įjungti rankiniu būdu nustatymų tvarkytuvėje.</translation>
    </message>
</context>
<context>
    <name>zoom</name>
    <message>
        <location filename="../qml/actions/LMEnterZoomLevel.qml" line="21"/>
        <location filename="../qml/actions/LMEnterZoomLevel.qml" line="111"/>
        <source>Zoom level</source>
        <translation>Mastelis</translation>
    </message>
</context>
</TS>
