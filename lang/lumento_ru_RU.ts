<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>LMCCommandLineParser</name>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="22"/>
        <source>Image Viewer</source>
        <translation>Просмотрщик изображений</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="23"/>
        <source>[filename]</source>
        <translation>[имя_файла]</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="23"/>
        <source>Image file to open.</source>
        <translation>Файл изображения для открытия.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="27"/>
        <source>Make Lumento ask for a new file.</source>
        <translation>Запросить у Lumento новый файл.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="28"/>
        <source>Shows Lumento from system tray.</source>
        <translation>Показать Lumento из системного лотка.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="29"/>
        <source>Hides Lumento to system tray.</source>
        <translation>Скрыть Lumento в системный лоток.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="30"/>
        <source>Quit Lumento.</source>
        <translation>Выйти из Lumento.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="31"/>
        <source>Show/Hide Lumento.</source>
        <translation>Показать/скрыть Lumento.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="32"/>
        <source>Enable system tray icon.</source>
        <translation>Включить значок в системном лотке.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="33"/>
        <source>Disable system tray icon.</source>
        <translation>Отключить значок в системном лотке.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="34"/>
        <source>Start Lumento hidden to the system tray.</source>
        <translation>Запустить Lumento скрытым в системном лотке.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="35"/>
        <source>Simulate a shortcut sequence</source>
        <translation>Имитировать последовательность клавиш</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="36"/>
        <source>Change setting to specified value.</source>
        <translation>Присвоить параметру указанное значение.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="36"/>
        <source>settingname:value</source>
        <translation>имя_параметра:значение</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="37"/>
        <source>Switch on debug messages.</source>
        <translation>Включить отладочные сообщения.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="38"/>
        <source>Switch off debug messages.</source>
        <translation>Отключить отладочные сообщения.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="39"/>
        <source>Export configuration to given filename.</source>
        <translation>Экспортировать конфигурацию в указанный файл.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="39"/>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="40"/>
        <source>filename</source>
        <translation>имя_файла</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="40"/>
        <source>Import configuration from given filename.</source>
        <translation>Импортировать конфигурацию из указанного файла.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="41"/>
        <source>Check the configuration and correct any detected issues.</source>
        <translation>Проверить конфигурацию и исправить обнаруженные ошибки.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="42"/>
        <source>Reset default configuration.</source>
        <translation>Восстановить конфигурацию по умолчанию.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="43"/>
        <source>Show configuration overview.</source>
        <translation>Показать сводку конфигурации.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="44"/>
        <source>Launch with modern interface.</source>
        <translation>Запустить с современным интерфейсом.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="45"/>
        <source>Launch with integrated interface.</source>
        <translation>Запустить со встроенным интерфейсом.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="46"/>
        <source>Show the startup wizard.</source>
        <translation>Показать мастер первого запуска.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="47"/>
        <source>Do not show the startup wizard.</source>
        <translation>Не показывать мастер первого запуска.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="48"/>
        <source>Install specified extension.</source>
        <translation>Установить указанное расширение.</translation>
    </message>
</context>
<context>
    <name>LMCNotifyCPP</name>
    <message>
        <location filename="../cplusplus/header/lmc_notifycpp.h" line="75"/>
        <source>Problems at start</source>
        <translation>Проблемы при запуске</translation>
    </message>
</context>
<context>
    <name>LMCScriptsFileManagement</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="560"/>
        <source>Unknown action</source>
        <translation>Неизвестное действие</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="570"/>
        <source>File with original filename exists already</source>
        <comment>filemanagement</comment>
        <translation>Файл с исходным именем уже существует</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="576"/>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="581"/>
        <source>Failed to recover file</source>
        <translation>Не удалось восстановить файл</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="590"/>
        <source>File restored from Trash</source>
        <comment>filemanagement</comment>
        <translation>Файл восстановлен из корзины</translation>
    </message>
</context>
<context>
    <name>LMCScriptsImages</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsimages.cpp" line="403"/>
        <source>Frame %1 could not be read: %2</source>
        <translation>Не удалось прочитать кадр %1: %2</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsimages.cpp" line="411"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsimages.cpp" line="418"/>
        <source>The file %1 could not be written: %2</source>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
</context>
<context>
    <name>LMCScriptsMetaData</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="191"/>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="192"/>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="193"/>
        <source>compulsory flash mode</source>
        <translation>принудительная вспышка</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="194"/>
        <source>auto mode</source>
        <translation>автоматический режим</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="195"/>
        <source>red-eye reduction mode</source>
        <translation>подавление красных глаз</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="196"/>
        <source>return light detected</source>
        <translation>отражённый свет обнаружен</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="197"/>
        <source>return light not detected</source>
        <translation>отражённый свет не обнаружен</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="208"/>
        <source>strobe return light not detected</source>
        <translation>отражённый свет стробоскопа не обнаружен</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="210"/>
        <source>strobe return light detected</source>
        <translation>отражённый свет стробоскопа обнаружен</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="228"/>
        <source>No flash function</source>
        <translation>Нет функции вспышки</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="248"/>
        <source>Invalid flash</source>
        <translation>Недопустимая вспышка</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="258"/>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="260"/>
        <source>Landscape</source>
        <translation>Пейзаж</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="262"/>
        <source>Portrait</source>
        <translation>Портрет</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="264"/>
        <source>Night Scene</source>
        <translation>Ночная съёмка</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="265"/>
        <source>Invalid Scene Type</source>
        <translation>Недопустимый тип сцены</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="288"/>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="290"/>
        <source>Daylight</source>
        <translation>Дневной свет</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="292"/>
        <source>Fluorescent</source>
        <translation>Флуоресцентный</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="294"/>
        <source>Tungsten (incandescent light)</source>
        <translation>Лампа накаливания</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="296"/>
        <source>Flash</source>
        <translation>Вспышка</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="298"/>
        <source>Fine weather</source>
        <translation>Ясная погода</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="300"/>
        <source>Cloudy Weather</source>
        <translation>Облачная погода</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="302"/>
        <source>Shade</source>
        <translation>Тень</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="304"/>
        <source>Daylight fluorescent</source>
        <translation>Флуоресцентный дневной</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="306"/>
        <source>Day white fluorescent</source>
        <translation>Флуоресцентный дневной белый</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="308"/>
        <source>Cool white fluorescent</source>
        <translation>Флуоресцентный холодный белый</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="310"/>
        <source>White fluorescent</source>
        <translation>Флуоресцентный белый</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="312"/>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="314"/>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="316"/>
        <source>Standard light</source>
        <translation>Стандартный свет</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="328"/>
        <source>Other light source</source>
        <translation>Другой источник света</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="330"/>
        <source>Invalid light source</source>
        <translation>Недопустимый источник света</translation>
    </message>
</context>
<context>
    <name>LMCScriptsOther</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="52"/>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="74"/>
        <source>Printing failed</source>
        <translation>Ошибка печати</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="53"/>
        <source>The image could not be loaded: %1</source>
        <translation>Не удалось загрузить изображение: %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="61"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="75"/>
        <source>The image could not be printed: %1</source>
        <translation>Не удалось напечатать изображение: %1</translation>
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
        <translation>Цифровой блок</translation>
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
        <translation>Esc</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="79"/>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="80"/>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="81"/>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="82"/>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="83"/>
        <source>Space</source>
        <translation>Пробел</translation>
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
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="94"/>
        <source>Right Button</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="95"/>
        <source>Middle Button</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="96"/>
        <source>Back Button</source>
        <translation>Кнопка «Назад»</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="97"/>
        <source>Forward Button</source>
        <translation>Кнопка «Вперёд»</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="98"/>
        <source>Task Button</source>
        <translation>Кнопка задач</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="99"/>
        <source>Button #7</source>
        <translation>Кнопка №7</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="100"/>
        <source>Button #8</source>
        <translation>Кнопка №8</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="101"/>
        <source>Button #9</source>
        <translation>Кнопка №9</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="102"/>
        <source>Button #10</source>
        <translation>Кнопка №10</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="103"/>
        <source>Double Click</source>
        <translation>Двойной щелчок</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="104"/>
        <source>Wheel Up</source>
        <translation>Колесо вверх</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="105"/>
        <source>Wheel Down</source>
        <translation>Колесо вниз</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="106"/>
        <source>Wheel Left</source>
        <translation>Колесо влево</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="107"/>
        <source>Wheel Right</source>
        <translation>Колесо вправо</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="108"/>
        <source>East</source>
        <translation>Восток</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="109"/>
        <source>South</source>
        <translation>Юг</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="110"/>
        <source>West</source>
        <translation>Запад</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="111"/>
        <source>North</source>
        <translation>Север</translation>
    </message>
</context>
<context>
    <name>LMCStartup</name>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="80"/>
        <source>SQLite error</source>
        <translation>Ошибка SQLite</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="81"/>
        <source>You seem to be missing the SQLite driver for Qt. This is needed though for a few different things, like reading and writing the settings. Without it, Lumento cannot function!</source>
        <translation>Похоже, отсутствует драйвер SQLite для Qt. Он необходим для ряда функций, например для чтения и записи настроек. Без него Lumento не может работать!</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="211"/>
        <source>Settings database damaged</source>
        <translation>База данных настроек повреждена</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="212"/>
        <source>The default settings are in use: the settings database could not be used (%1). The damaged file was kept as %2.</source>
        <translation>Используются настройки по умолчанию: не удалось использовать базу данных настроек (%1). Повреждённый файл сохранён как %2.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="217"/>
        <source>Shortcuts database damaged</source>
        <translation>База данных сочетаний клавиш повреждена</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="218"/>
        <source>The default shortcuts are in use: the shortcuts database could not be used (%1). The damaged file was kept as %2.</source>
        <translation>Используются сочетания клавиш по умолчанию: не удалось использовать базу данных сочетаний клавиш (%1). Повреждённый файл сохранён как %2.</translation>
    </message>
</context>
<context>
    <name>LMCStartupPath</name>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="22"/>
        <source>No permission to read the file %1</source>
        <translation>Нет разрешения на чтение файла %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="41"/>
        <source>The format of the file %1 is switched off in the settings</source>
        <translation>Формат файла %1 отключён в настройках</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="42"/>
        <source>The format of the file %1 (%2) is switched off in the settings</source>
        <translation>Формат файла %1 (%2) отключён в настройках</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="44"/>
        <source>The file %1 is not of a format that can be shown</source>
        <translation>Файл %1 имеет формат, который нельзя показать</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="59"/>
        <source>The folder %1 holds no files that can be shown</source>
        <translation>В папке %1 нет файлов, которые можно показать</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="84"/>
        <source>No permission to open the file %1</source>
        <translation>Нет прав на открытие файла %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="87"/>
        <source>The name %1 is not valid UTF-8: the file cannot be opened</source>
        <translation>Имя %1 не является допустимой строкой UTF-8: файл не может быть открыт</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="88"/>
        <source>The file %1 does not exist</source>
        <translation>Файл %1 не существует</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="94"/>
        <source>%1 is not a file</source>
        <translation>%1 не является файлом</translation>
    </message>
</context>
<context>
    <name>LMSettings</name>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="80"/>
        <source>ERROR opening database with default settings</source>
        <translation>ОШИБКА открытия базы данных настроек по умолчанию</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="81"/>
        <source>I tried hard, but I just cannot open the database of default settings.</source>
        <translation>Я очень старался, но так и не смог открыть базу данных настроек по умолчанию.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="82"/>
        <source>Something went terribly wrong somewhere!</source>
        <translation>Где-то что-то пошло совсем не так!</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="215"/>
        <source>Settings could not be read</source>
        <translation>Не удалось прочитать настройки</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="216"/>
        <source>The settings database %1 is damaged (%2). The defaults are used, and changes cannot be stored; lumento --check-config tells more.</source>
        <translation>База данных настроек %1 повреждена (%2). Используются значения по умолчанию, изменения не могут быть сохранены; подробнее — lumento --check-config.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="218"/>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="387"/>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="306"/>
        <source>the settings database cannot be written</source>
        <translation>невозможно записать в базу данных настроек</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="326"/>
        <source>its table is missing in the settings database</source>
        <translation>в базе данных настроек отсутствует её таблица</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="389"/>
        <source>Setting not saved</source>
        <translation>Параметр не сохранён</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="390"/>
        <source>The latest changes could not be stored in %1 (%2). They last only until Lumento ends.</source>
        <translation>Последние изменения не удалось сохранить в %1 (%2). Они действуют только до завершения работы Lumento.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="393"/>
        <source>The change of %1 could not be stored in %2 (%3). It lasts only until Lumento ends.</source>
        <translation>Изменение параметра %1 не удалось сохранить в %2 (%3). Оно действует только до завершения работы Lumento.</translation>
    </message>
</context>
<context>
    <name>LMShortcuts</name>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="58"/>
        <source>Shortcuts could not be read</source>
        <translation>Не удалось прочитать сочетания клавиш</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="59"/>
        <source>%1 cannot be read. The default shortcuts work for now, but changes to the shortcuts cannot be saved.</source>
        <translation>Не удалось прочитать %1. Пока работают сочетания клавиш по умолчанию, но изменения сочетаний не могут быть сохранены.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="90"/>
        <source>ERROR getting database with default shortcuts</source>
        <translation>ОШИБКА получения базы данных сочетаний клавиш по умолчанию</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="91"/>
        <source>I tried hard, but I just cannot open even a read-only version of the shortcuts database.</source>
        <translation>Я очень старался, но не смог открыть базу данных сочетаний клавиш даже только для чтения.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="92"/>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="103"/>
        <source>Something went terribly wrong somewhere!</source>
        <translation>Где-то что-то пошло совсем не так!</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="101"/>
        <source>ERROR opening database with default settings</source>
        <translation>ОШИБКА открытия базы данных настроек по умолчанию</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="102"/>
        <source>I tried hard, but I just cannot open the database of default shortcuts.</source>
        <translation>Я очень старался, но так и не смог открыть базу данных сочетаний клавиш по умолчанию.</translation>
    </message>
</context>
<context>
    <name>LMTemplateExtensionFloating</name>
    <message>
        <location filename="../qml/elements/LMTemplateExtensionMoveArea.qml" line="14"/>
        <source>Click-and-drag to move.</source>
        <translation>Перетащите, чтобы переместить.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <location filename="../qml/elements/LMMainMenuEntry.qml" line="126"/>
        <source>Command failed</source>
        <translation>Ошибка команды</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMainMenuEntry.qml" line="127"/>
        <source>The program could not be started:</source>
        <translation>Не удалось запустить программу:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="77"/>
        <source>Thumbnails</source>
        <translation>Миниатюры</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="18"/>
        <source>all images</source>
        <translation>все изображения</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="32"/>
        <source>Slideshow</source>
        <translation>Слайд-шоу</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="39"/>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="70"/>
        <source>Start</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="49"/>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="79"/>
        <source>Setup</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="63"/>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="91"/>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="101"/>
        <source>Find next</source>
        <translation>Найти далее</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="109"/>
        <source>Filter images</source>
        <translation>Фильтр изображений</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="117"/>
        <source>Streaming (Chromecast)</source>
        <translation>Трансляция (Chromecast)</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="125"/>
        <source>Open in default file manager</source>
        <translation>Открыть в файловом менеджере</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="42"/>
        <source>current image</source>
        <translation>текущее изображение</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="54"/>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="66"/>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="89"/>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="111"/>
        <source>reset</source>
        <translation>сброс</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="74"/>
        <source>Enable to preserve zoom levels across images</source>
        <translation>Включите, чтобы сохранять масштаб при переходе между изображениями</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="82"/>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="96"/>
        <source>Enable to preserve rotation angle across images</source>
        <translation>Включите, чтобы сохранять угол поворота при переходе между изображениями</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="104"/>
        <source>Mirror</source>
        <translation>Отражение</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="118"/>
        <source>Enable to preserve mirror across images</source>
        <translation>Включите, чтобы сохранять отражение при переходе между изображениями</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCustom.qml" line="41"/>
        <source>custom</source>
        <translation>пользовательские</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernExtensions.qml" line="22"/>
        <source>extensions</source>
        <translation>расширения</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="20"/>
        <source>general</source>
        <translation>общее</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="28"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="35"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="44"/>
        <source>Online help</source>
        <translation>Справка в Интернете</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="51"/>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernMenu.qml" line="62"/>
        <source>Main menu</source>
        <translation>Главное меню</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernMenu.qml" line="73"/>
        <source>Adjust height dynamically</source>
        <translation>Подстраивать высоту</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernMenu.qml" line="82"/>
        <source>Reset size to default</source>
        <translation>Восстановить размер по умолчанию</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="20"/>
        <source>navigation</source>
        <translation>навигация</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="31"/>
        <source>previous</source>
        <translation>предыдущее</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="42"/>
        <source>next</source>
        <translation>следующее</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="53"/>
        <source>first</source>
        <translation>первое</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="60"/>
        <source>last</source>
        <translation>последнее</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="70"/>
        <source>Browse images</source>
        <translation>Обзор изображений</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="81"/>
        <source>Map Explorer</source>
        <translation>Обозреватель карты</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="268"/>
        <source>Lumento startup wizard</source>
        <comment>wizard</comment>
        <translation>Мастер запуска Lumento</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="270"/>
        <source>Welcome to Lumento</source>
        <comment>wizard</comment>
        <translation>Добро пожаловать в Lumento</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="271"/>
        <source>Lumento is a simple yet powerful and good looking image viewer.</source>
        <comment>wizard</comment>
        <translation>Lumento — простой, но мощный и красивый просмотрщик изображений.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="272"/>
        <source>Welcome to Lumento.</source>
        <comment>wizard</comment>
        <translation>Добро пожаловать в Lumento.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="273"/>
        <source>Language:</source>
        <comment>wizard</comment>
        <translation>Язык:</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="274"/>
        <source>Note that not all translations might be complete.</source>
        <comment>wizard</comment>
        <translation>Учтите, что не все переводы могут быть полными.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="275"/>
        <source>You can choose between a customizable (modern) look and one that tries to follow the look of your desktop as much as possible (integrated).</source>
        <translation>Можно выбрать настраиваемый (современный) интерфейс или интерфейс, который максимально следует оформлению вашего рабочего стола (встроенный).</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="276"/>
        <source>integrated</source>
        <translation>встроенный</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="277"/>
        <source>customizable (modern)</source>
        <translation>настраиваемый (современный)</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="278"/>
        <source>Any of these and many other settings can be adjusted any time from the powerful settings manager within Lumento.</source>
        <translation>Эти и многие другие параметры можно в любой момент изменить в мощном менеджере настроек Lumento.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="280"/>
        <source>Welcome back to Lumento</source>
        <translation>С возвращением в Lumento</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="281"/>
        <source>Lumento is a simple yet powerful and good looking image viewer.</source>
        <translation>Lumento — простой, но мощный и красивый просмотрщик изображений.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="282"/>
        <source>Welcome back to an all-new Lumento</source>
        <translation>С возвращением в полностью обновлённый Lumento</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="283"/>
        <source>Lumento was successfully updated to a new version.</source>
        <translation>Lumento успешно обновлён до новой версии.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="284"/>
        <source>Continue for a quick self-test.</source>
        <translation>Продолжите, чтобы выполнить быструю самопроверку.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="286"/>
        <source>Self tests</source>
        <translation>Самопроверка</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="287"/>
        <source>Performing some quick self test.</source>
        <translation>Выполняется быстрая самопроверка.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="288"/>
        <source>Self-test performed.</source>
        <translation>Самопроверка выполнена.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="289"/>
        <source>Running tests...</source>
        <translation>Выполнение проверок...</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="290"/>
        <source>It seems like there are no shortcuts configured for navigating between images or for basic image interactions.</source>
        <translation>Похоже, не настроены сочетания клавиш для перехода между изображениями или для основных действий с изображением.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="291"/>
        <source>Do you want to reset your shortcuts and/or settings?</source>
        <translation>Сбросить сочетания клавиш и/или настройки?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="292"/>
        <source>Reset shorcuts</source>
        <translation>Сбросить сочетания клавиш</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="293"/>
        <source>Reset settings</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="294"/>
        <source>Only %1 out of %2 extensions are enabled.</source>
        <translation>Включены не все расширения: %1 из %2.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="295"/>
        <source>Do you want to enable all verified extensions?</source>
        <translation>Включить все проверенные расширения?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="296"/>
        <source>Enable all extensions</source>
        <translation>Включить все расширения</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="297"/>
        <source>It is always possible to reset parts of Lumento from the settings manager, or to do a complete factory reset using the key combo Ctrl+Alt+Shift+R.</source>
        <translation>Отдельные части Lumento всегда можно сбросить в менеджере настроек, а полный сброс к заводским настройкам выполняется сочетанием клавиш Ctrl+Alt+Shift+R.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="300"/>
        <source>License: GPLv2</source>
        <translation>Лицензия: GPLv2</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="11"/>
        <source>About Lumento</source>
        <translation>О Lumento</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="128"/>
        <source>Show configuration overview</source>
        <translation>Показать сводку конфигурации</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="134"/>
        <source>License:</source>
        <translation>Лицензия:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="136"/>
        <source>Open license in browser</source>
        <translation>Открыть лицензию в браузере</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="147"/>
        <source>Website:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="149"/>
        <source>Open website in browser</source>
        <translation>Открыть сайт в браузере</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="155"/>
        <source>Contact:</source>
        <translation>Контакты:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="157"/>
        <source>Send an email</source>
        <translation>Написать письмо</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAboutConfig.qml" line="58"/>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAboutConfig.qml" line="88"/>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
</context>
<context>
    <name>actions</name>
    <message>
        <location filename="../qml/ongoing/modern/LMMainMenuModernPopout.qml" line="11"/>
        <source>Main Menu</source>
        <translation>Главное меню</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernPopout.qml" line="10"/>
        <source>Metadata</source>
        <translation>Метаданные</translation>
    </message>
</context>
<context>
    <name>advancedsort</name>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="12"/>
        <source>Advanced image sort</source>
        <translation>Расширенная сортировка изображений</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="19"/>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="19"/>
        <source>Dominant color</source>
        <translation>Преобладающий цвет</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="20"/>
        <source>Average color</source>
        <translation>Средний цвет</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="20"/>
        <source>Luminosity</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="21"/>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="22"/>
        <source>Sort by image resolution</source>
        <translation>Сортировать по разрешению изображения</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="23"/>
        <source>Sort by dominant color</source>
        <translation>Сортировать по преобладающему цвету</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="24"/>
        <source>Sort by average color</source>
        <translation>Сортировать по среднему цвету</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="25"/>
        <source>Sort by luminosity</source>
        <translation>Сортировать по яркости</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="26"/>
        <source>Sort by date</source>
        <translation>Сортировать по дате</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="30"/>
        <source>Exif tag: Original date/time</source>
        <translation>Тег Exif: исходные дата/время</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="31"/>
        <source>Exif tag: Digitized date/time</source>
        <translation>Тег Exif: дата/время оцифровки</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="32"/>
        <source>File creation date</source>
        <translation>Дата создания файла</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="33"/>
        <source>File modification date</source>
        <translation>Дата изменения файла</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="43"/>
        <source>Sort images</source>
        <translation>Сортировать изображения</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="162"/>
        <source>Sorting criteria:</source>
        <translation>Критерии сортировки:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="263"/>
        <source>in ascending order</source>
        <translation>по возрастанию</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="269"/>
        <source>in descending order</source>
        <translation>по убыванию</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="280"/>
        <source>low quality (fast)</source>
        <translation>низкое качество (быстро)</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="280"/>
        <source>medium quality</source>
        <translation>среднее качество</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="281"/>
        <source>high quality (slow)</source>
        <translation>высокое качество (медленно)</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="290"/>
        <source>Order of priority:</source>
        <translation>Порядок приоритета:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="377"/>
        <source>If a value cannot be found, Lumento will proceed to the next item in the list.</source>
        <translation>Если значение не найдено, Lumento перейдёт к следующему пункту списка.</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="326"/>
        <source>Advanced sort</source>
        <translation>Расширенная сортировка</translation>
    </message>
</context>
<context>
    <name>buttongeneric</name>
    <message>
        <location filename="../qml/elements/LMButton.qml" line="28"/>
        <source>Ok</source>
        <extracomment>This is a generic string written on clickable buttons - please keep short!</extracomment>
        <translation>ОК</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMButton.qml" line="30"/>
        <source>Cancel</source>
        <extracomment>This is a generic string written on clickable buttons - please keep short!</extracomment>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMAdvancedSpinBox.qml" line="67"/>
        <location filename="../qml/elements/LMButton.qml" line="32"/>
        <source>Save</source>
        <extracomment>This is a generic string written on clickable buttons - please keep short!</extracomment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAboutConfig.qml" line="93"/>
        <location filename="../qml/elements/LMButton.qml" line="34"/>
        <location filename="../qml/mapexplorer/LMMapExplorer.qml" line="209"/>
        <location filename="../sendora/extension/qml/Sendora.qml" line="33"/>
        <source>Close</source>
        <extracomment>This is a generic string written on clickable buttons - please keep short!</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMButtonMenu.qml" line="19"/>
        <source>Activate button</source>
        <translation>Нажать кнопку</translation>
    </message>
</context>
<context>
    <name>configuration</name>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="470"/>
        <source>Reset Lumento to its default state.</source>
        <translation>Сбросить Lumento к состоянию по умолчанию.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="471"/>
        <source>Do you want to reset Lumento to its default state? If you encounter any issues with your configuration, you should be able to fix it this way.</source>
        <translation>Сбросить Lumento к состоянию по умолчанию? Если с конфигурацией возникли проблемы, так их можно устранить.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="472"/>
        <source>Warning: This step cannot be undone!</source>
        <translation>Внимание: это действие нельзя отменить!</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="482"/>
        <source>Reset cancelled</source>
        <translation>Сброс отменён</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="483"/>
        <source>The current configuration could not be saved as a backup in the folder &quot;backups&quot; of the configuration folder, so nothing was reset.</source>
        <translation>Не удалось сохранить резервную копию текущей конфигурации в папке «backups» папки конфигурации, поэтому ничего не было сброшено.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="496"/>
        <source>Restart Lumento</source>
        <translation>Перезапустить Lumento</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="497"/>
        <source>Lumento has been reset to its defaults and will need to be restarted.</source>
        <translation>Настройки Lumento сброшены к значениям по умолчанию, требуется перезапуск.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="498"/>
        <location filename="../qml/other/LMShortcuts.qml" line="503"/>
        <source>A backup of the previous configuration was saved as %1.</source>
        <translation>Резервная копия прежней конфигурации сохранена как %1.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="501"/>
        <source>Reset incomplete</source>
        <translation>Сброс выполнен не полностью</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="502"/>
        <source>Not everything could be reset: %1 stayed as before. Lumento will need to be restarted.</source>
        <translation>Сбросить удалось не всё: %1 осталось без изменений. Требуется перезапуск Lumento.</translation>
    </message>
</context>
<context>
    <name>contextmenu</name>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuColors.qml" line="14"/>
        <source>Select color profile</source>
        <translation>Выбрать цветовой профиль</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuColors.qml" line="26"/>
        <source>Default color profile</source>
        <translation>Цветовой профиль по умолчанию</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuCustomEntries.qml" line="24"/>
        <source>The program could not be started:</source>
        <translation>Не удалось запустить программу:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="12"/>
        <source>Manage Lumento</source>
        <translation>Управление Lumento</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="16"/>
        <source>Browse images</source>
        <translation>Обзор изображений</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="22"/>
        <source>Map Explorer</source>
        <translation>Обозреватель карты</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="28"/>
        <source>Open settings manager</source>
        <translation>Открыть менеджер настроек</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="33"/>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="105"/>
        <source>Rename file</source>
        <translation>Переименовать файл</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="112"/>
        <source>Copy file</source>
        <translation>Копировать файл</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="119"/>
        <source>Move file</source>
        <translation>Переместить файл</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="125"/>
        <source>Delete file</source>
        <translation>Удалить файл</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="139"/>
        <source>Manipulate image</source>
        <translation>Изменить изображение</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="146"/>
        <source>Tag faces</source>
        <translation>Отметить лица</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="158"/>
        <source>Use image</source>
        <translation>Использовать изображение</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="163"/>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="169"/>
        <source>Hide QR/barcodes</source>
        <translation>Скрыть QR/штрихкоды</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="170"/>
        <source>Detect QR/barcodes</source>
        <translation>Найти QR/штрихкоды</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="183"/>
        <source>About image</source>
        <translation>Об изображении</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="205"/>
        <source>Extensions</source>
        <translation>Расширения</translation>
    </message>
</context>
<context>
    <name>extensions</name>
    <message>
        <location filename="../qml/elements/LMTemplateExtension.qml" line="73"/>
        <location filename="../qml/elements/LMTemplateExtensionFloating.qml" line="125"/>
        <location filename="../qml/elements/LMTemplateExtensionModal.qml" line="82"/>
        <source>Faulty extension!</source>
        <translation>Неисправное расширение!</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMTemplateExtension.qml" line="73"/>
        <location filename="../qml/elements/LMTemplateExtensionFloating.qml" line="125"/>
        <location filename="../qml/elements/LMTemplateExtensionModal.qml" line="82"/>
        <source>An extension was added that is missing its extension id! This is bad and needs to be fixed!</source>
        <translation>Добавлено расширение без идентификатора расширения! Это ошибка, её нужно исправить!</translation>
    </message>
</context>
<context>
    <name>facetagging</name>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="49"/>
        <source>Tagging faces</source>
        <translation>Отметка лиц</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="50"/>
        <source>Face tagging mode activated. Click-and-drag to tag faces.</source>
        <translation>Режим отметки лиц включён. Выделите область мышью, чтобы отметить лицо.</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="101"/>
        <source>Face tags</source>
        <translation>Метки лиц</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="102"/>
        <source>The face tags could not be saved to this file.</source>
        <translation>Не удалось сохранить метки лиц в этот файл.</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerNameBox.qml" line="72"/>
        <source>Who is this?</source>
        <translation>Кто это?</translation>
    </message>
</context>
<context>
    <name>filedialog</name>
    <message>
        <location filename="../qml/filedialog/LMFileDialog.qml" line="297"/>
        <source>Moving to trash failed</source>
        <translation>Не удалось переместить в корзину</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/LMFileDialog.qml" line="298"/>
        <source>Deleting failed</source>
        <translation>Ошибка удаления</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/LMFileDialog.qml" line="299"/>
        <source>%1 of %2 entries could not be removed (%3), the first: %4</source>
        <translation>Не удалось удалить %1 из %2 элементов (%3), первый: %4</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="13"/>
        <source>Existing files</source>
        <translation>Существующие файлы</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="80"/>
        <source>Pasting failed</source>
        <translation>Ошибка вставки</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="81"/>
        <source>%1 files could not be pasted (%2), among them %3.</source>
        <translation>Не удалось вставить файлов: %1 (%2), среди них %3.</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="131"/>
        <source>%1 files already exist in the target directory.</source>
        <translation>В целевой папке уже существуют файлы: %1.</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="135"/>
        <source>Check the files below that you want to paste anyways. Files left unchecked will not be pasted.</source>
        <translation>Отметьте ниже файлы, которые всё равно нужно вставить. Неотмеченные файлы вставлены не будут.</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="175"/>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="55"/>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="180"/>
        <source>Select none</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="203"/>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="276"/>
        <source>folder cannot be read</source>
        <translation>папку невозможно прочитать</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="277"/>
        <source>no supported files/folders found</source>
        <translation>поддерживаемые файлы/папки не найдены</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="278"/>
        <source>folder does not exist</source>
        <translation>папка не существует</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="443"/>
        <source># images</source>
        <translation>Кол-во изображений</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="448"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="249"/>
        <source>File size:</source>
        <translation>Размер файла:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="449"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="250"/>
        <source>File type:</source>
        <translation>Тип файла:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="452"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="251"/>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="453"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="252"/>
        <source>Time:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="779"/>
        <source>Virtual folder</source>
        <translation>Виртуальная папка</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="780"/>
        <source>Pasting files into a virtual folder is not possible.</source>
        <translation>Вставка файлов в виртуальную папку невозможна.</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="799"/>
        <source>Nothing found</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="799"/>
        <source>There are no supported files/folders in the clipboard.</source>
        <translation>В буфере обмена нет поддерживаемых файлов/папок.</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="843"/>
        <source>folders cannot be pasted: %1</source>
        <translation>папки нельзя вставить: %1</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="845"/>
        <source>no longer there: %1</source>
        <translation>больше не существуют: %1</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="847"/>
        <source>could not be copied here: %1 (%2)</source>
        <translation>не удалось скопировать сюда: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="849"/>
        <source>copied, but not removed from their old place: %1 (%2)</source>
        <translation>скопированы, но не удалены из прежнего места: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="851"/>
        <source>Not everything was pasted</source>
        <translation>Вставлено не всё</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="852"/>
        <source>%1 of %2 not pasted (%3), the first: %4</source>
        <translation>Не вставлено %1 из %2 (%3), первый: %4</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="873"/>
        <source>%1 files/folders</source>
        <translation>Файлов/папок: %1</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="875"/>
        <source>Delete permanently?</source>
        <translation>Удалить безвозвратно?</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="875"/>
        <source>Are you sure you want to delete all selected files/folders PERMANENTLY?</source>
        <translation>Удалить все выбранные файлы/папки БЕЗВОЗВРАТНО?</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="878"/>
        <source>Move to Trash?</source>
        <translation>Переместить в корзину?</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="878"/>
        <source>Are you sure you want to move all selected files/folders to the trash?</source>
        <translation>Переместить все выбранные файлы/папки в корзину?</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="56"/>
        <source>Open this folder</source>
        <translation>Открыть эту папку</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="65"/>
        <source>Add to Favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="78"/>
        <source>Load content of folder</source>
        <translation>Загрузить содержимое папки</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="78"/>
        <source>Load this file</source>
        <translation>Загрузить этот файл</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="92"/>
        <source>Load all selected files/folders</source>
        <translation>Загрузить все выбранные файлы/папки</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="93"/>
        <source>Load all selected folders</source>
        <translation>Загрузить все выбранные папки</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="122"/>
        <source>Remove file selection</source>
        <translation>Снять выбор файла</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="122"/>
        <source>Select file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="138"/>
        <source>Remove all file selection</source>
        <translation>Снять выбор со всех файлов</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="138"/>
        <source>Select all files</source>
        <translation>Выбрать все файлы</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="147"/>
        <source>Delete selection</source>
        <translation>Удалить выбранное</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="147"/>
        <source>Delete selection permanently</source>
        <translation>Удалить выбранное безвозвратно</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="148"/>
        <source>Delete file</source>
        <translation>Удалить файл</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="148"/>
        <source>Delete file permanently</source>
        <translation>Удалить файл безвозвратно</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="149"/>
        <source>Delete folder</source>
        <translation>Удалить папку</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="149"/>
        <source>Delete folder permanently</source>
        <translation>Удалить папку безвозвратно</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="150"/>
        <source>Delete file/folder</source>
        <translation>Удалить файл/папку</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="150"/>
        <source>Delete file/folder permanently</source>
        <translation>Удалить файл/папку безвозвратно</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="163"/>
        <source>Cut selection</source>
        <translation>Вырезать выбранное</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="163"/>
        <source>Cut file</source>
        <translation>Вырезать файл</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="164"/>
        <source>Cut folder</source>
        <translation>Вырезать папку</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="164"/>
        <source>Cut file/folder</source>
        <translation>Вырезать файл/папку</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="175"/>
        <source>Copy selection</source>
        <translation>Копировать выбранное</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="175"/>
        <source>Copy file</source>
        <translation>Копировать файл</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="176"/>
        <source>Copy folder</source>
        <translation>Копировать папку</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="176"/>
        <source>Copy file/folder</source>
        <translation>Копировать файл/папку</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="187"/>
        <source>Paste files from clipboard</source>
        <translation>Вставить файлы из буфера обмена</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="207"/>
        <source>Hide hidden files</source>
        <translation>Не показывать скрытые файлы</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="208"/>
        <source>Show hidden files</source>
        <translation>Показывать скрытые файлы</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="215"/>
        <source>Hide tooltip with image details</source>
        <translation>Скрыть подсказку со сведениями об изображении</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="216"/>
        <source>Show tooltip with image details</source>
        <translation>Показывать подсказку со сведениями об изображении</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMPlaces.qml" line="55"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsBookmarks.qml" line="10"/>
        <source>Bookmarks</source>
        <translation>Закладки</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMPlaces.qml" line="65"/>
        <source>Storage Devices</source>
        <translation>Устройства хранения</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMPlaces.qml" line="144"/>
        <source>bookmarks and devices disabled</source>
        <translation>закладки и устройства отключены</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMTweaks.qml" line="69"/>
        <source>Cancel and close</source>
        <translation>Отменить и закрыть</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsAddressEdit.qml" line="171"/>
        <source>Click to edit location</source>
        <translation>Щёлкните, чтобы изменить путь</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditMenu.qml" line="20"/>
        <source>Edit location</source>
        <translation>Изменить путь</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsFolderList.qml" line="92"/>
        <source>no subfolders found</source>
        <translation>вложенные папки не найдены</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavMenu.qml" line="17"/>
        <source>Go backwards in history</source>
        <translation>Назад по истории</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavMenu.qml" line="23"/>
        <source>Go forwards in history</source>
        <translation>Вперёд по истории</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavMenu.qml" line="29"/>
        <source>Go up a level</source>
        <translation>На уровень вверх</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavigation.qml" line="99"/>
        <source>Show files as grid</source>
        <translation>Показать файлы сеткой</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavigation.qml" line="109"/>
        <source>Show files as list</source>
        <translation>Показать файлы списком</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavigation.qml" line="117"/>
        <source>Show files in masonry layout</source>
        <translation>Показать файлы плиткой</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsPathMenu.qml" line="37"/>
        <source>Navigate to this location</source>
        <translation>Перейти к этому расположению</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsSettingsButton.qml" line="14"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsVirtualLabel.qml" line="26"/>
        <location filename="../qml/filedialog/parts/places/LMPlacesVirtualEntry.qml" line="30"/>
        <source>virtual folder</source>
        <translation>виртуальная папка</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewGrid.qml" line="125"/>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewList.qml" line="122"/>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewMasonryTile.qml" line="81"/>
        <source>%1 image</source>
        <translation>%1 изображение</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewGrid.qml" line="126"/>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewList.qml" line="123"/>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewMasonryTile.qml" line="82"/>
        <source>%1 images</source>
        <translation>изображений: %1</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="17"/>
        <source>Show entry</source>
        <translation>Показать элемент</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="18"/>
        <source>Hide entry</source>
        <translation>Скрыть элемент</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="28"/>
        <source>Remove entry</source>
        <translation>Удалить элемент</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="37"/>
        <source>Hide hidden entries</source>
        <translation>Не показывать скрытые элементы</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="38"/>
        <source>Show hidden entries</source>
        <translation>Показывать скрытые элементы</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="47"/>
        <source>Hide bookmarked places</source>
        <translation>Скрыть закладки</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="48"/>
        <source>Show bookmarked places</source>
        <translation>Показать закладки</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="53"/>
        <source>Hide storage devices</source>
        <translation>Скрыть устройства хранения</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="54"/>
        <source>Show storage devices</source>
        <translation>Показать устройства хранения</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsBookmarks.qml" line="13"/>
        <source>show bookmarks</source>
        <translation>показывать закладки</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsBookmarks.qml" line="17"/>
        <source>show devices</source>
        <translation>показывать устройства</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsBookmarks.qml" line="22"/>
        <source>show temporary devices</source>
        <translation>показывать временные устройства</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="8"/>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="15"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="25"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="56"/>
        <source>show</source>
        <translation>показывать</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="19"/>
        <source>higher resolution</source>
        <translation>высокое разрешение</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="24"/>
        <source>blur</source>
        <translation>размытие</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="29"/>
        <source>mute colors</source>
        <translation>приглушить цвета</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="34"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="29"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="61"/>
        <source>scale and crop</source>
        <translation>масштабировать и обрезать</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="41"/>
        <source>color intensity</source>
        <translation>насыщенность цвета</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="9"/>
        <source>Thumbnails</source>
        <translation>Миниатюры</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="36"/>
        <source>size</source>
        <translation>размер</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="38"/>
        <source>independent size</source>
        <translation>отдельный размер</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="44"/>
        <source>follow global size</source>
        <translation>как общий размер</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="53"/>
        <source>folder thumbnails</source>
        <translation>миниатюры папок</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="68"/>
        <source>autoload</source>
        <translation>автозагрузка</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="77"/>
        <source>enable autoload</source>
        <translation>включить автозагрузку</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="81"/>
        <source>sort thumbnail by:</source>
        <translation>сортировать миниатюры по:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="84"/>
        <source>same as main view</source>
        <translation>как в основном окне</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="91"/>
        <source>name</source>
        <translation>имени</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="98"/>
        <source>natural name</source>
        <translation>естественному имени</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="105"/>
        <source>time modified</source>
        <translation>времени изменения</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="112"/>
        <source>file size</source>
        <translation>размеру файла</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="119"/>
        <source>file type</source>
        <translation>типу файла</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="126"/>
        <source>sort order:</source>
        <translation>порядок сортировки:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="128"/>
        <source>ascending</source>
        <translation>по возрастанию</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="135"/>
        <source>descending</source>
        <translation>по убыванию</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="145"/>
        <source>loop</source>
        <translation>по кругу</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="149"/>
        <source>enable loop</source>
        <translation>включить повтор по кругу</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="154"/>
        <source>timeout</source>
        <translation>интервал</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="162"/>
        <source>1 second</source>
        <translation>1 секунда</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="168"/>
        <source>half a second</source>
        <translation>полсекунды</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="8"/>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="13"/>
        <source>layout</source>
        <translation>макет</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="15"/>
        <source>list view</source>
        <translation>список</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="22"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="74"/>
        <source>grid view</source>
        <translation>сетка</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="27"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="78"/>
        <source>masonry view</source>
        <translation>плитка</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="34"/>
        <source>drag and drop</source>
        <translation>перетаскивание</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="36"/>
        <source>enable for list view</source>
        <translation>включить для списка</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="40"/>
        <source>enable for grid view</source>
        <translation>включить для сетки</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="44"/>
        <source>enable for masonry view</source>
        <translation>включить для плитки</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="48"/>
        <source>enable for bookmarks</source>
        <translation>включить для закладок</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="56"/>
        <source>padding</source>
        <translation>отступы</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="72"/>
        <source>filename labels</source>
        <translation>подписи с именами файлов</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="84"/>
        <source>select with single click</source>
        <translation>выбор одним щелчком</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="88"/>
        <source>remember selections</source>
        <translation>запоминать выбор</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="92"/>
        <source>hidden files</source>
        <translation>скрытые файлы</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="96"/>
        <source>tooltips</source>
        <translation>подсказки</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="103"/>
        <source>restore previous folder</source>
        <translation>восстанавливать предыдущую папку</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksFiletypes.qml" line="38"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksFiletypes.qml" line="46"/>
        <source>All supported images</source>
        <translation>Все поддерживаемые изображения</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="12"/>
        <source>reverse order</source>
        <translation>обратный порядок</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="13"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="16"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="13"/>
        <source>Natural Name</source>
        <translation>Естественное имя</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="14"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="16"/>
        <source>Time modified</source>
        <translation>Время изменения</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="14"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="17"/>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="15"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="17"/>
        <source>File type</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="26"/>
        <source>Sort by: </source>
        <translation>Сортировка: </translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksZoom.qml" line="25"/>
        <source>Zoom:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksZoom.qml" line="29"/>
        <source>Adjust size of files and folders</source>
        <translation>Изменить размер значков файлов и папок</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="253"/>
        <source>Location:</source>
        <translation>Расположение:</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="508"/>
        <source>it cannot be opened: %1</source>
        <translation>его невозможно открыть: %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="514"/>
        <source>it is larger than %1 MB</source>
        <translation>его размер превышает %1 МБ</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="524"/>
        <source>it is damaged at line %1, column %2: %3</source>
        <translation>он повреждён в строке %1, столбце %2: %3</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="531"/>
        <source>it is not a bookmarks file</source>
        <translation>это не файл закладок</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="578"/>
        <source>The change could not be stored, %1. The bookmarks file is left as it is: %2</source>
        <translation>Не удалось сохранить изменение, %1. Файл закладок оставлен как есть: %2</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="692"/>
        <source>The bookmarks file cannot be read, %1. It is left as it is: %2</source>
        <translation>Не удалось прочитать файл закладок: %1. Он оставлен без изменений: %2</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="729"/>
        <source>Only the first %1 of %2 bookmarks are shown.</source>
        <translation>Показаны только первые %1 из %2 закладок.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="732"/>
        <source>%1 bookmarks with an address longer than %2 characters are left out.</source>
        <translation>Пропущено закладок с адресом длиннее %2 символов: %1.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="736"/>
        <source>Titles longer than %1 characters are shown shortened.</source>
        <translation>Названия длиннее %1 символов показаны сокращёнными.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="751"/>
        <source>Home</source>
        <translation>Домашняя папка</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMFileDeleteConfirm.qml" line="88"/>
        <source>Are you sure?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMFileDeleteConfirm.qml" line="97"/>
        <source>Are you sure you want to do this???</source>
        <translation>Вы точно хотите это сделать???</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="13"/>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="19"/>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="26"/>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="32"/>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="38"/>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="44"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="49"/>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="48"/>
        <source>permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="50"/>
        <source>the drive is read-only</source>
        <translation>диск доступен только для чтения</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="53"/>
        <source>no space left on the drive</source>
        <translation>на диске не осталось места</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="55"/>
        <source>no such file or folder</source>
        <translation>нет такого файла или папки</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="57"/>
        <source>a part of the path is not a folder</source>
        <translation>часть пути не является папкой</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="59"/>
        <source>a folder is in the way</source>
        <translation>мешает папка</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="61"/>
        <source>the name is too long</source>
        <translation>слишком длинное имя</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="63"/>
        <source>a file of that name exists already</source>
        <translation>файл с таким именем уже существует</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="65"/>
        <source>the drive reported a read or write error</source>
        <translation>диск сообщил об ошибке чтения или записи</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="67"/>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="69"/>
        <source>no free name in the trash</source>
        <translation>в корзине нет свободного имени</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="71"/>
        <source>the system gave no reason</source>
        <translation>система не указала причину</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="537"/>
        <source>the trash cannot be used</source>
        <translation>корзину нельзя использовать</translation>
    </message>
</context>
<context>
    <name>filefoldermodel</name>
    <message>
        <location filename="../qml/image/LMImage.qml" line="356"/>
        <source>Folder could not be opened!</source>
        <translation>Не удалось открыть папку!</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="161"/>
        <source>No permission to open the folder %1</source>
        <translation>Нет прав на открытие папки %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="162"/>
        <source>The folder %1 does not exist</source>
        <translation>Папка %1 не существует</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="165"/>
        <source>%1 is not a folder</source>
        <translation>%1 не является папкой</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="167"/>
        <source>No permission to read the folder %1</source>
        <translation>Нет прав на чтение папки %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="355"/>
        <source>Files left out</source>
        <translation>Пропущенные файлы</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="356"/>
        <source>These names in %1 are not valid UTF-8 and cannot be opened: %2</source>
        <translation>Эти имена в %1 не являются допустимыми строками UTF-8 и не могут быть открыты: %2</translation>
    </message>
</context>
<context>
    <name>filemanagement</name>
    <message>
        <location filename="../qml/actions/LMCopy.qml" line="7"/>
        <source>Copy here</source>
        <translation>Копировать сюда</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMCopy.qml" line="8"/>
        <source>An error occured, file could not be copied.</source>
        <translation>Произошла ошибка, не удалось скопировать файл.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="9"/>
        <source>Delete?</source>
        <translation>Удалить?</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="10"/>
        <source>Are you sure you want to delete this file?</source>
        <translation>Удалить этот файл?</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="11"/>
        <source>You can either move the file to trash (Enter) from where you can restore it again, or you can delete it permanently (Shift+Enter).</source>
        <translation>Файл можно переместить в корзину (Enter), откуда его можно будет восстановить, или удалить безвозвратно (Shift+Enter).</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="13"/>
        <source>Move to trash</source>
        <translation>Переместить в корзину</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="15"/>
        <source>Delete permanently</source>
        <translation>Удалить безвозвратно</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="35"/>
        <location filename="../qml/actions/LMFileTransfer.qml" line="43"/>
        <location filename="../qml/actions/LMRename.qml" line="47"/>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="305"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="36"/>
        <source>An error occured, file could not be moved to trash (%1).</source>
        <translation>Произошла ошибка, не удалось переместить файл в корзину (%1).</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="37"/>
        <source>An error occured, file could not be deleted permanently (%1).</source>
        <translation>Произошла ошибка, не удалось безвозвратно удалить файл (%1).</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMMove.qml" line="8"/>
        <source>Move here</source>
        <translation>Переместить сюда</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMMove.qml" line="9"/>
        <source>An error occured, file could not be moved.</source>
        <translation>Произошла ошибка, не удалось переместить файл.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMRename.qml" line="19"/>
        <location filename="../qml/actions/LMRename.qml" line="134"/>
        <source>Rename file</source>
        <translation>Переименовать файл</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMRename.qml" line="59"/>
        <source>Unable to continue, a file with the target filename already exists.</source>
        <translation>Невозможно продолжить: файл с таким именем уже существует.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMRename.qml" line="66"/>
        <source>An error occured, file could not be renamed.</source>
        <translation>Произошла ошибка, не удалось переименовать файл.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMRename.qml" line="162"/>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="161"/>
        <source>File successfully deleted</source>
        <translation>Файл удалён</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="165"/>
        <source>File successfully moved to trash</source>
        <translation>Файл перемещён в корзину</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="162"/>
        <source>Could not delete file (%1)</source>
        <translation>Не удалось удалить файл (%1)</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="166"/>
        <source>Could not move file to trash (%1)</source>
        <translation>Не удалось переместить файл в корзину (%1)</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="292"/>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="307"/>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="295"/>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="303"/>
        <source>Trash</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="303"/>
        <source>Nothing to restore</source>
        <translation>Нечего восстанавливать</translation>
    </message>
</context>
<context>
    <name>filter</name>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="14"/>
        <source>Filter images in current directory</source>
        <translation>Фильтр изображений в текущей папке</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="46"/>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="56"/>
        <source>Remove filter</source>
        <translation>Снять фильтр</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="221"/>
        <source>No matches found</source>
        <translation>Совпадений не найдено</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="222"/>
        <source>No files match the requested filter.</source>
        <translation>Нет файлов, соответствующих фильтру.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="286"/>
        <source>To filter by file extension, start the term with a dot. Setting the width or height of the resolution to 0 ignores that dimension.</source>
        <translation>Чтобы фильтровать по расширению файла, начните запрос с точки. Если ширина или высота разрешения равна 0, это измерение не учитывается.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="304"/>
        <source>File name/extension:</source>
        <translation>Имя/расширение файла:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="317"/>
        <source>Enter terms</source>
        <translation>Введите запрос</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="326"/>
        <source>Image Resolution</source>
        <translation>Разрешение изображения</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="339"/>
        <location filename="../qml/actions/LMFilter.qml" line="396"/>
        <source>greater than</source>
        <translation>больше чем</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="339"/>
        <location filename="../qml/actions/LMFilter.qml" line="396"/>
        <source>less than</source>
        <translation>меньше чем</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="382"/>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="435"/>
        <source>Rating</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="445"/>
        <source>at least</source>
        <translation>не менее</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="445"/>
        <source>at most</source>
        <translation>не более</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="459"/>
        <source>not rated</source>
        <translation>без оценки</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="477"/>
        <source>Please note that filtering by image resolution can take a little while, depending on the number of images in the folder.</source>
        <translation>Обратите внимание: фильтрация по разрешению может занять некоторое время в зависимости от количества изображений в папке.</translation>
    </message>
</context>
<context>
    <name>find</name>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="12"/>
        <source>Find in current directory</source>
        <translation>Поиск в текущей папке</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="24"/>
        <source>(no shortcut set)</source>
        <translation>(сочетание клавиш не задано)</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="30"/>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="35"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="91"/>
        <source>Enter here a term you want to search for. You can keep jumping to the next match (if any) by activating the shortcut for that action:</source>
        <translation>Введите здесь искомый текст. Переходить к следующему совпадению (если оно есть) можно с помощью сочетания клавиш для этого действия:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="101"/>
        <source>Enter here your search term</source>
        <translation>Введите здесь искомый текст</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="107"/>
        <source>You can start your search through the button below or by pressing the Enter or Return key. Pressing the Esc key will clear the current search string or, if nothing is entered, hide the search.</source>
        <translation>Начать поиск можно кнопкой ниже или клавишей Enter или Return. Клавиша Esc очищает строку поиска, а если она пуста — скрывает поиск.</translation>
    </message>
</context>
<context>
    <name>image</name>
    <message>
        <location filename="../qml/image/components/LMAnimatedImageControls.qml" line="43"/>
        <location filename="../qml/image/components/LMVideoControls.qml" line="97"/>
        <source>Click to play/pause</source>
        <translation>Щёлкните для воспроизведения/паузы</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMAnimatedImageControls.qml" line="77"/>
        <source>Save current frame to new file</source>
        <extracomment>The frame here refers to one of the images making up an animation of a gif or other animated image</extracomment>
        <translation>Сохранить текущий кадр в новый файл</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMAnimatedImageControls.qml" line="89"/>
        <source>Lock left/right arrow keys to frame navigation</source>
        <translation>Закрепить клавиши «влево»/«вправо» за переходом по кадрам</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="33"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="24"/>
        <source>Lock left/right arrow keys to page navigation</source>
        <translation>Закрепить клавиши «влево»/«вправо» за переходом по страницам</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="79"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="41"/>
        <location filename="../qml/image/components/LMVideoControls.qml" line="265"/>
        <source>Unlock arrow keys</source>
        <translation>Освободить клавиши со стрелками</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="80"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="42"/>
        <location filename="../qml/image/components/LMVideoControls.qml" line="266"/>
        <source>Lock arrow keys</source>
        <translation>Закрепить клавиши со стрелками</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="85"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="47"/>
        <source>Viewer mode</source>
        <translation>Режим просмотра</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="91"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="53"/>
        <location filename="../qml/image/components/LMVideoControls.qml" line="272"/>
        <source>Reset position</source>
        <translation>Сбросить положение</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="96"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="58"/>
        <source>Hide controls</source>
        <translation>Скрыть элементы управления</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="45"/>
        <source>Nothing found</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="46"/>
        <source>No bar/QR codes found.</source>
        <translation>Штрихкоды/QR-коды не найдены.</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="48"/>
        <location filename="../qml/image/components/LMBarCodes.qml" line="51"/>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="49"/>
        <source>1 bar/QR code found.</source>
        <translation>Найден 1 штрихкод/QR-код.</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="52"/>
        <source>%1 bar/QR codes found.</source>
        <translation>Найдено штрихкодов/QR-кодов: %1.</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="32"/>
        <source>Go to first page</source>
        <translation>К первой странице</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="45"/>
        <source>Go to previous page</source>
        <translation>К предыдущей странице</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="58"/>
        <source>Go to next page</source>
        <translation>К следующей странице</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="69"/>
        <source>Go to last page</source>
        <translation>К последней странице</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="82"/>
        <source>Page %1/%2</source>
        <translation>Страница %1/%2</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="99"/>
        <source>Click to enter viewer mode</source>
        <translation>Щёлкните, чтобы войти в режим просмотра</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="108"/>
        <source>Minimap</source>
        <translation>Миникарта</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="153"/>
        <source>Very small minimap</source>
        <translation>Очень маленькая миникарта</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="157"/>
        <source>Small minimap</source>
        <translation>Маленькая миникарта</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="161"/>
        <source>Normal minimap</source>
        <translation>Обычная миникарта</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="165"/>
        <source>Large minimap</source>
        <translation>Большая миникарта</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="169"/>
        <source>Very large minimap</source>
        <translation>Очень большая миникарта</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="174"/>
        <source>Hide minimap</source>
        <translation>Скрыть миникарту</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMotionPhotoControls.qml" line="44"/>
        <source>Toggle autoplay</source>
        <translation>Вкл./выкл. автовоспроизведение</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMotionPhotoControls.qml" line="55"/>
        <source>Play/Pause motion photo</source>
        <translation>Воспроизвести/приостановить живое фото</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMPhotoSphereControls.qml" line="40"/>
        <source>Lock arrow keys to moving photo sphere</source>
        <translation>Закрепить клавиши со стрелками за перемещением фотосферы</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="54"/>
        <source>Lock left/right arrow keys to jumping forwards/backwards 5 seconds</source>
        <translation>Закрепить клавиши «влево»/«вправо» за перемоткой на 5 секунд вперёд/назад</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="174"/>
        <source>Volume:</source>
        <translation>Громкость:</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="175"/>
        <source>Click to mute/unmute</source>
        <translation>Щёлкните, чтобы выключить/включить звук</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="255"/>
        <source>Pause video</source>
        <translation>Приостановить видео</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="255"/>
        <source>Play video</source>
        <translation>Воспроизвести видео</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="260"/>
        <source>Unmute</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="260"/>
        <source>Mute</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <location filename="../qml/image/imageitems/LMImageAnimated.qml" line="146"/>
        <source>The frame was not saved</source>
        <translation>Кадр не сохранён</translation>
    </message>
</context>
<context>
    <name>imageprovider</name>
    <message>
        <location filename="../qml/image/imageitems/LMImageLoadError.qml" line="12"/>
        <location filename="../cplusplus/images/provider/lmc_providerfull.cpp" line="218"/>
        <source>Image failed to load!</source>
        <translation>Не удалось загрузить изображение!</translation>
    </message>
    <message>
        <location filename="../qml/image/imageitems/LMImageNormal.qml" line="110"/>
        <source>The image is incomplete</source>
        <translation>Изображение неполное</translation>
    </message>
    <message>
        <location filename="../qml/image/imageitems/LMVideoQt.qml" line="139"/>
        <source>The video could not be played.</source>
        <translation>Не удалось воспроизвести видео.</translation>
    </message>
    <message>
        <location filename="../qml/image/imageitems/LMVideoQt.qml" line="248"/>
        <source>Video failed to load!</source>
        <translation>Не удалось загрузить видео!</translation>
    </message>
    <message>
        <location filename="../cplusplus/images/provider/lmc_asyncimageresponsethumb.cpp" line="149"/>
        <location filename="../cplusplus/images/provider/lmc_providerfull.cpp" line="138"/>
        <source>File failed to load, it does not exist!</source>
        <translation>Не удалось загрузить файл: он не существует!</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptscolorprofiles.cpp" line="369"/>
        <source>Application of color profile failed.</source>
        <translation>Не удалось применить цветовой профиль.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptscolorprofiles.cpp" line="377"/>
        <source>Application of color profiles failed repeatedly. Support for color spaces will be disabled, but can be enabled again in the settings manager.</source>
        <translation>Применить цветовые профили неоднократно не удалось. Поддержка цветовых пространств будет отключена, но её можно снова включить в менеджере настроек.</translation>
    </message>
</context>
<context>
    <name>logging</name>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="20"/>
        <source>Log/Debug</source>
        <translation>Журнал/отладка</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="99"/>
        <source>Debug/Log</source>
        <translation>Отладка/журнал</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="137"/>
        <source>enable</source>
        <translation>включить</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="162"/>
        <source>copy to clipboard</source>
        <translation>копировать в буфер обмена</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="166"/>
        <source>save to file</source>
        <translation>сохранить в файл</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="173"/>
        <source>Saving failed</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="174"/>
        <source>The log could not be saved to this file:</source>
        <translation>Не удалось сохранить журнал в этот файл:</translation>
    </message>
</context>
<context>
    <name>mapexplorer</name>
    <message>
        <location filename="../qml/mapexplorer/LMMapExplorer.qml" line="12"/>
        <source>Map explorer</source>
        <translation>Обозреватель карты</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="280"/>
        <source>Zoom to location</source>
        <translation>Приблизить к месту</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="284"/>
        <source>Load image</source>
        <translation>Загрузить изображение</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="288"/>
        <source>Copy location to clipboard</source>
        <translation>Копировать координаты в буфер обмена</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="300"/>
        <source>no images with location data in current folder</source>
        <translation>в текущей папке нет изображений с данными о местоположении</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="312"/>
        <source>no images in currently visible area</source>
        <translation>в видимой области нет изображений</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImagesTweaks.qml" line="23"/>
        <source>Image zoom:</source>
        <translation>Масштаб изображений:</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImagesTweaks.qml" line="48"/>
        <source>scale and crop thumbnails</source>
        <translation>масштабировать и обрезать миниатюры</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMap.qml" line="229"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMap.qml" line="407"/>
        <source>Copy location to clipboard:</source>
        <translation>Копировать координаты в буфер обмена:</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMap.qml" line="398"/>
        <source>Click to show a menu for copying location to clipboard.</source>
        <translation>Щёлкните, чтобы открыть меню копирования координат в буфер обмена.</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMapTweaks.qml" line="29"/>
        <source>Map zoom:</source>
        <translation>Масштаб карты:</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMapTweaks.qml" line="53"/>
        <source>Reset view</source>
        <translation>Сбросить вид</translation>
    </message>
    <message>
        <location filename="../cplusplus/mapexplorer/lmc_maptiles.cpp" line="74"/>
        <location filename="../cplusplus/mapexplorer/lmc_maptiles.cpp" line="117"/>
        <source>No usable map tile server is set</source>
        <translation>Не задан подходящий сервер фрагментов карты</translation>
    </message>
    <message>
        <location filename="../cplusplus/mapexplorer/lmc_maptiles.cpp" line="394"/>
        <source>Map tiles could not be loaded from %1</source>
        <translation>Не удалось загрузить фрагменты карты с %1</translation>
    </message>
</context>
<context>
    <name>metadata</name>
    <message>
        <location filename="../qml/elements/LMMetaDataEntry.qml" line="15"/>
        <source>Copy value to clipboard</source>
        <translation>Копировать значение в буфер обмена</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModern.qml" line="188"/>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="57"/>
        <source>No file loaded</source>
        <translation>Файл не загружен</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="68"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="89"/>
        <source>Dimensions</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="73"/>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="78"/>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="83"/>
        <source>File type</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="91"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="126"/>
        <source>Make</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="96"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="131"/>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="101"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="136"/>
        <source>Software</source>
        <translation>Программа</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="109"/>
        <source>Time Photo was Taken</source>
        <translation>Время съёмки</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="114"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="144"/>
        <source>Exposure Time</source>
        <translation>Выдержка</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="119"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="149"/>
        <source>Flash</source>
        <translation>Вспышка</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="129"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="159"/>
        <source>Scene Type</source>
        <translation>Тип сцены</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="134"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="164"/>
        <source>Focal Length</source>
        <translation>Фокусное расстояние</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="139"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="169"/>
        <source>F Number</source>
        <translation>Диафрагма</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="144"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="174"/>
        <source>Light Source</source>
        <translation>Источник света</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="152"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="182"/>
        <source>Keywords</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="157"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="187"/>
        <source>Location</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="162"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="192"/>
        <source>Copyright</source>
        <translation>Авторские права</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="171"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="100"/>
        <source>GPS Position</source>
        <translation>Координаты GPS</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="174"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="103"/>
        <source>Click to copy value to clipboard, Ctrl+Click to open location in online map service</source>
        <translation>Щёлкните, чтобы скопировать значение в буфер обмена; Ctrl+щелчок — открыть место на онлайн-карте</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="23"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedMenu.qml" line="16"/>
        <source>Metadata</source>
        <translation>Метаданные</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="33"/>
        <source>GPS map</source>
        <translation>Карта GPS</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="62"/>
        <source>Adjust height dynamically</source>
        <translation>Подстраивать высоту</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="72"/>
        <source>Reset size to default</source>
        <translation>Восстановить размер по умолчанию</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="10"/>
        <source>Window buttons</source>
        <translation>Кнопки окна</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="79"/>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="84"/>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="94"/>
        <source>Image #</source>
        <translation>Изображение №</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="111"/>
        <source>Created</source>
        <translation>Создан</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="118"/>
        <source>Last modified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="30"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedMenu.qml" line="24"/>
        <source>Visible labels</source>
        <translation>Видимые подписи</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedMenu.qml" line="28"/>
        <source>Map service</source>
        <translation>Картографический сервис</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="277"/>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="277"/>
        <source>The star rating could not be saved.</source>
        <translation>Не удалось сохранить оценку.</translation>
    </message>
</context>
<context>
    <name>navigate</name>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="58"/>
        <source>Navigate to previous image in folder</source>
        <translation>Перейти к предыдущему изображению в папке</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="72"/>
        <source>Navigate to next image in folder</source>
        <translation>Перейти к следующему изображению в папке</translation>
    </message>
</context>
<context>
    <name>navigation</name>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="113"/>
        <source>No next sibling found.</source>
        <translation>Следующий элемент не найден.</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="114"/>
        <source>No previous sibling found.</source>
        <translation>Предыдущий элемент не найден.</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="265"/>
        <source>Nothing found</source>
        <translation>Ничего не найдено</translation>
    </message>
</context>
<context>
    <name>other</name>
    <message>
        <location filename="../qml/LMMainWindow.qml" line="634"/>
        <source>This is a beta release and is intended for testing only.</source>
        <translation>Это бета-версия, предназначенная только для тестирования.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMBackgroundMessageModern.qml" line="20"/>
        <source>Thumbnails</source>
        <extracomment>Label shown at start-up before a file is loaded</extracomment>
        <translation>Миниатюры</translation>
    </message>
    <message>
        <location filename="../qml/other/LMBackgroundMessageModern.qml" line="22"/>
        <source>Main menu</source>
        <extracomment>Label shown at start-up before a file is loaded</extracomment>
        <translation>Главное меню</translation>
    </message>
    <message>
        <location filename="../qml/other/LMBackgroundMessageModern.qml" line="24"/>
        <source>Metadata</source>
        <extracomment>Label shown at start-up before a file is loaded</extracomment>
        <translation>Метаданные</translation>
    </message>
    <message>
        <location filename="../qml/other/LMStartMessageModern.qml" line="84"/>
        <location filename="../qml/other/integrated/LMBackgroundMessageIntegrated.qml" line="93"/>
        <source>Open a file</source>
        <extracomment>Part of the message shown in the main view before any image is loaded</extracomment>
        <translation>Откройте файл</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="91"/>
        <source>Exit face tagging mode</source>
        <translation>Выйти из режима отметки лиц</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="93"/>
        <source>Exit photo sphere</source>
        <translation>Выйти из фотосферы</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="94"/>
        <source>Enter photo sphere</source>
        <translation>Войти в фотосферу</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="96"/>
        <source>Exit viewer mode</source>
        <translation>Выйти из режима просмотра</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="97"/>
        <source>Enter viewer mode</source>
        <translation>Войти в режим просмотра</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="114"/>
        <source>Click anywhere to open a file</source>
        <translation>Щёлкните в любом месте, чтобы открыть файл</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="118"/>
        <source>Select a file</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="142"/>
        <source>Specify zoom level</source>
        <translation>Задать масштаб</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="96"/>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="99"/>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="151"/>
        <source>&amp;Open (browse images)</source>
        <translation>&amp;Открыть (обзор изображений)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="104"/>
        <source>&amp;Settings manager</source>
        <translation>&amp;Менеджер настроек</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="111"/>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="120"/>
        <source>&amp;Navigation</source>
        <translation>&amp;Навигация</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="124"/>
        <source>&amp;Next</source>
        <translation>&amp;Следующее</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="131"/>
        <source>&amp;Previous</source>
        <translation>&amp;Предыдущее</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="138"/>
        <source>&amp;Last</source>
        <translation>П&amp;оследнее</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="144"/>
        <source>&amp;First</source>
        <translation>П&amp;ервое</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="157"/>
        <source>&amp;Map explorer</source>
        <translation>Обозреватель &amp;карты</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="168"/>
        <source>&amp;Image</source>
        <translation>&amp;Изображение</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="172"/>
        <source>&amp;Rename</source>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="178"/>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="184"/>
        <source>&amp;Move</source>
        <translation>П&amp;ереместить</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="190"/>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="197"/>
        <source>&amp;Zoom</source>
        <translation>&amp;Масштаб</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="201"/>
        <source>&amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="208"/>
        <source>&amp;Out</source>
        <translation>У&amp;меньшить</translation>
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
        <translation>&amp;Сбросить</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="230"/>
        <source>&amp;Rotate</source>
        <translation>П&amp;овернуть</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="234"/>
        <source>90° &amp;clockwise</source>
        <translation>90° по &amp;часовой стрелке</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="241"/>
        <source>90° &amp;anticlockwise</source>
        <translation>90° &amp;против часовой стрелки</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="256"/>
        <source>&amp;Mirror</source>
        <translation>&amp;Отразить</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="260"/>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="267"/>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="274"/>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="283"/>
        <source>&amp;Tag faces</source>
        <translation>Отметить &amp;лица</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="289"/>
        <source>&amp;Copy to clipboard</source>
        <translation>Копировать в &amp;буфер обмена</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="295"/>
        <source>&amp;Detect QR/barcodes</source>
        <translation>&amp;Найти QR/штрихкоды</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="305"/>
        <source>&amp;Folder</source>
        <translation>&amp;Папка</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="313"/>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="330"/>
        <source>&amp;Setup</source>
        <translation>&amp;Настроить</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="319"/>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="336"/>
        <source>&amp;Quickstart</source>
        <translation>&amp;Быстрый старт</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="343"/>
        <source>&amp;Find</source>
        <translation>&amp;Найти</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="349"/>
        <source>&amp;Find next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="355"/>
        <source>&amp;Filter images</source>
        <translation>&amp;Фильтр изображений</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="362"/>
        <source>&amp;Streaming (Chromecast)</source>
        <translation>&amp;Трансляция (Chromecast)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="368"/>
        <source>&amp;Open in default file manager</source>
        <translation>&amp;Открыть в файловом менеджере</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="384"/>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="388"/>
        <source>&amp;Online help</source>
        <translation>Справка в &amp;Интернете</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="393"/>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="17"/>
        <source>&amp;Extensions</source>
        <translation>&amp;Расширения</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="20"/>
        <source>Manage extensions</source>
        <translation>Управление расширениями</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="79"/>
        <source>Show extension</source>
        <translation>Показать расширение</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="79"/>
        <source>Toggle extension</source>
        <translation>Вкл./выкл. расширение</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="84"/>
        <source>Disable extension</source>
        <translation>Отключить расширение</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="84"/>
        <source>Enable extension</source>
        <translation>Включить расширение</translation>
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
        <translation>Прикрепить к основному интерфейсу</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMPopoutIcon.qml" line="34"/>
        <location filename="../qml/elements/LMTemplateExtensionFloating.qml" line="282"/>
        <location filename="../qml/elements/LMTemplateExtensionModal.qml" line="172"/>
        <location filename="../qml/elements/LMTemplateModal.qml" line="259"/>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="273"/>
        <source>Move to its own window</source>
        <translation>Открепить в отдельное окно</translation>
    </message>
</context>
<context>
    <name>quickinfo</name>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="87"/>
        <source>Click here to show main menu</source>
        <translation>Щёлкните, чтобы открыть главное меню</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="99"/>
        <source>Click here to not keep window in foreground</source>
        <translation>Щёлкните, чтобы не держать окно поверх других</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="100"/>
        <source>Click here to keep window in foreground</source>
        <translation>Щёлкните, чтобы держать окно поверх других</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="111"/>
        <source>Click here to enter fullscreen mode</source>
        <translation>Щёлкните, чтобы перейти в полноэкранный режим</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="112"/>
        <source>Click here to exit fullscreen mode</source>
        <translation>Щёлкните, чтобы выйти из полноэкранного режима</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="122"/>
        <source>Click here to minimize window</source>
        <translation>Щёлкните, чтобы свернуть окно</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="134"/>
        <source>Click here to restore window</source>
        <translation>Щёлкните, чтобы восстановить окно</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="135"/>
        <source>Click here to maximize window</source>
        <translation>Щёлкните, чтобы развернуть окно</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="154"/>
        <source>Click here to close Lumento</source>
        <translation>Щёлкните, чтобы закрыть Lumento</translation>
    </message>
</context>
<context>
    <name>sendora</name>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="100"/>
        <source>The upload service refused the connection.</source>
        <translation>Служба загрузки отклонила соединение.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="101"/>
        <source>The address of the upload service was not found.</source>
        <translation>Адрес службы загрузки не найден.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="102"/>
        <source>The upload service did not answer in time.</source>
        <translation>Служба загрузки не ответила вовремя.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="103"/>
        <source>No secure connection to the upload service could be made: its certificate is not trusted.</source>
        <translation>Не удалось установить защищённое соединение со службой загрузки: её сертификат не является доверенным.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="104"/>
        <source>The upload service denied the upload. The client id may be wrong.</source>
        <translation>Служба загрузки отклонила загрузку. Возможно, неверен идентификатор клиента.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="107"/>
        <source>The upload ended without an answer.</source>
        <translation>Загрузка завершилась без ответа.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="109"/>
        <source>The upload service&apos;s answer was far too large to be one; it was not read.</source>
        <translation>Ответ службы загрузки оказался слишком большим для настоящего ответа; он не был прочитан.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="111"/>
        <source>The upload service returned a link that is not an https:// address; it is neither shown nor kept.</source>
        <translation>Служба загрузки вернула ссылку, которая не является адресом https://; она не показана и не сохранена.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="112"/>
        <source>The upload failed (network error %1).</source>
        <translation>Ошибка загрузки (сетевая ошибка %1).</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="118"/>
        <source>This computer is not connected to a network.</source>
        <translation>Компьютер не подключён к сети.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="120"/>
        <source>The upload service could not be reached, or its certificate is not trusted.</source>
        <translation>Служба загрузки недоступна, или её сертификат не является доверенным.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="122"/>
        <source>The upload service gave an answer that could not be understood.</source>
        <translation>Служба загрузки дала непонятный ответ.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="124"/>
        <source>Uploading is not available: the extension&apos;s library is missing.</source>
        <translation>Загрузка недоступна: отсутствует библиотека расширения.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="127"/>
        <source>There is no file to upload.</source>
        <translation>Нет файла для загрузки.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="128"/>
        <source>The file could not be read.</source>
        <translation>Не удалось прочитать файл.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="129"/>
        <source>Another upload is still running.</source>
        <translation>Другая загрузка ещё выполняется.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="130"/>
        <source>The addresses of the upload service must begin with https://.</source>
        <translation>Адреса службы загрузки должны начинаться с https://.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="132"/>
        <source>The upload could not start.</source>
        <translation>Не удалось начать загрузку.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="135"/>
        <source>The upload was cancelled.</source>
        <translation>Загрузка отменена.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="139"/>
        <source>The upload service did not accept the image.</source>
        <translation>Служба загрузки не приняла изображение.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="204"/>
        <source>Uploading the image to %1...</source>
        <translation>Загрузка изображения на %1...</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="205"/>
        <source>The image was uploaded.</source>
        <translation>Изображение загружено.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="253"/>
        <source>Link copied</source>
        <translation>Ссылка скопирована</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="254"/>
        <location filename="../sendora/extension/qml/SendoraHistoryRow.qml" line="64"/>
        <source>Copy link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="268"/>
        <source>Past uploads</source>
        <translation>Прошлые загрузки</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="276"/>
        <source>Delete all</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="283"/>
        <source>Nothing was uploaded yet.</source>
        <translation>Пока ничего не загружено.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/SendoraHistoryRow.qml" line="71"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/SendoraSettings.qml" line="26"/>
        <source>Address of the upload service</source>
        <translation>Адрес службы загрузки</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/SendoraSettings.qml" line="27"/>
        <source>Address that hands out the client id</source>
        <translation>Адрес, выдающий идентификатор клиента</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/SendoraSettings.qml" line="28"/>
        <source>Client id (empty: asked of the address above)</source>
        <translation>Идентификатор клиента (пусто — запросить по адресу выше)</translation>
    </message>
</context>
<context>
    <name>settingsmanager</name>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="416"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="318"/>
        <source>music volume during videos with audio:</source>
        <translation>громкость музыки во время видео со звуком:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="421"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="323"/>
        <source>mute</source>
        <translation>выключить</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="421"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="323"/>
        <source>lower</source>
        <translation>приглушить</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="422"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="324"/>
        <source>leave unchanged</source>
        <translation>не менять</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="444"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="341"/>
        <source>No music files selected</source>
        <translation>Музыкальные файлы не выбраны</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="522"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="409"/>
        <source>Move file up one position</source>
        <translation>Переместить файл на одну позицию вверх</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="533"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="420"/>
        <source>Move file down one position</source>
        <translation>Переместить файл на одну позицию вниз</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="543"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="429"/>
        <source>Delete this file from the list</source>
        <translation>Удалить этот файл из списка</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="554"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="439"/>
        <source>Add music files</source>
        <translation>Добавить музыкальные файлы</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="560"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="446"/>
        <source>shuffle order</source>
        <translation>случайный порядок</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMAdvancedSlider.qml" line="188"/>
        <source>Enter a value</source>
        <translation>Введите значение</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMAdvancedSlider.qml" line="215"/>
        <source>Click to edit</source>
        <translation>Щёлкните, чтобы изменить</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="10"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="16"/>
        <source>dimensions</source>
        <translation>размеры</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="11"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="15"/>
        <source>image #/#</source>
        <translation>изображение №/№</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="12"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="14"/>
        <source>file size</source>
        <translation>размер файла</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="13"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="13"/>
        <source>file type</source>
        <translation>тип файла</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="14"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="27"/>
        <source>make</source>
        <translation>производитель</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="15"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="28"/>
        <source>model</source>
        <translation>модель</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="16"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="30"/>
        <source>software</source>
        <translation>программа</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="17"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="31"/>
        <source>time photo was taken</source>
        <translation>время съёмки</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="18"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="18"/>
        <source>exposure time</source>
        <translation>выдержка</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="19"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="19"/>
        <source>flash</source>
        <translation>вспышка</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="21"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="29"/>
        <source>scene type</source>
        <translation>тип сцены</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="22"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="20"/>
        <source>focal length</source>
        <translation>фокусное расстояние</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="23"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="21"/>
        <source>f-number</source>
        <translation>диафрагма</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="24"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="25"/>
        <source>light source</source>
        <translation>источник света</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="25"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="24"/>
        <source>keywords</source>
        <translation>ключевые слова</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="26"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="26"/>
        <source>location</source>
        <translation>местоположение</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="27"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="17"/>
        <source>copyright</source>
        <translation>авторские права</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="28"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="22"/>
        <source>GPS position</source>
        <translation>координаты GPS</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="98"/>
        <source>fit thumbnails</source>
        <translation>вписать миниатюры</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="109"/>
        <source>scale and crop thumbnails</source>
        <translation>масштабировать и обрезать миниатюры</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="120"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="141"/>
        <source>same height, varying width</source>
        <translation>одинаковая высота, разная ширина</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="131"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="150"/>
        <source>keep small thumbnails small</source>
        <translation>не увеличивать маленькие миниатюры</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="146"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="302"/>
        <source>hide when not needed</source>
        <translation>скрывать, когда не нужно</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="157"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="309"/>
        <source>always keep visible</source>
        <translation>всегда показывать</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="168"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="316"/>
        <source>hide when zoomed in</source>
        <translation>скрывать при увеличении</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="181"/>
        <source>show filename labels</source>
        <translation>показывать подписи с именами файлов</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="192"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="110"/>
        <source>show tooltips</source>
        <translation>показывать подсказки</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="208"/>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="78"/>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="131"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="76"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedMenu.qml" line="32"/>
        <source>Manage in settings manager</source>
        <translation>Настроить в менеджере настроек</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="37"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="337"/>
        <source>hide behind screen edge</source>
        <translation>прятать за край экрана</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="49"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="346"/>
        <source>use floating element</source>
        <translation>плавающий элемент</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="71"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="17"/>
        <source>show</source>
        <translation>показывать</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="83"/>
        <source>manage window</source>
        <translation>управление окном</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="90"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="29"/>
        <source>visibility</source>
        <translation>видимость</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="95"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="32"/>
        <source>always</source>
        <translation>всегда</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="102"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="46"/>
        <source>cursor move</source>
        <translation>при движении курсора</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="109"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="60"/>
        <source>cursor near top edge</source>
        <translation>курсор у верхнего края</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="115"/>
        <source>position</source>
        <extracomment>The position here refers to the position of the statusinfo, where along the top edge of the window it should be aligned along</extracomment>
        <translation>положение</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="117"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="252"/>
        <source>top left</source>
        <translation>сверху слева</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="121"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="252"/>
        <source>top center</source>
        <translation>сверху по центру</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="125"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="252"/>
        <source>top right</source>
        <translation>сверху справа</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="92"/>
        <source>manage sidebar</source>
        <translation>боковая панель</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="96"/>
        <source>move to right edge</source>
        <translation>переместить к правому краю</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="97"/>
        <source>move to left edge</source>
        <translation>переместить к левому краю</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="101"/>
        <source>close sidebar</source>
        <translation>закрыть боковую панель</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsConfirmUnsaved.qml" line="75"/>
        <source>Unsaved changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsConfirmUnsaved.qml" line="85"/>
        <source>The settings on this page have changed. Do you want to apply or discard them?</source>
        <translation>Настройки на этой странице изменены. Применить или отменить их?</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsConfirmUnsaved.qml" line="95"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsConfirmUnsaved.qml" line="99"/>
        <source>Discard</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="13"/>
        <source>Settings Manager</source>
        <translation>Менеджер настроек</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="133"/>
        <source>Apply changes</source>
        <translation>Применить изменения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="140"/>
        <source>Revert changes</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="509"/>
        <source>auto-save</source>
        <translation>автосохранение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="520"/>
        <source>compact</source>
        <translation>компактно</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="691"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="273"/>
        <source>Toggle a category</source>
        <translation>Вкл./выкл. категорию</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="693"/>
        <source>images</source>
        <translation>изображения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="693"/>
        <source>archives</source>
        <translation>архивы</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="694"/>
        <source>documents</source>
        <translation>документы</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="694"/>
        <source>videos</source>
        <translation>видео</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="699"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="278"/>
        <source>Toggle a plugin</source>
        <translation>Вкл./выкл. модуль</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="29"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="21"/>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="30"/>
        <source>Image view</source>
        <translation>Просмотр изображений</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="31"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="13"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="354"/>
        <source>Thumbnails</source>
        <translation>Миниатюры</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="32"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="75"/>
        <source>File types</source>
        <translation>Типы файлов</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="33"/>
        <source>Keyboard &amp; Mouse</source>
        <translation>Клавиатура и мышь</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="34"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="73"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="92"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="94"/>
        <source>Manage</source>
        <translation>Управление</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="35"/>
        <source>Extensions</source>
        <translation>Расширения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="36"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="22"/>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="40"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="53"/>
        <source>Overall Interface</source>
        <translation>Общий интерфейс</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="41"/>
        <source>Window mode</source>
        <translation>Оконный режим</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="42"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="191"/>
        <source>Window buttons</source>
        <translation>Кнопки окна</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="43"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="149"/>
        <source>Accent color</source>
        <translation>Цвет акцента</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="44"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="54"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="62"/>
        <source>Font weight</source>
        <translation>Насыщенность шрифта</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="45"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="55"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="147"/>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="46"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="56"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="51"/>
        <source>Notification</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="47"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="107"/>
        <source>Popout</source>
        <translation>Открепление</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="48"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="120"/>
        <source>Edges</source>
        <translation>Края</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="49"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="57"/>
        <source>Context Menu</source>
        <translation>Контекстное меню</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="50"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="58"/>
        <source>Status Info</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="62"/>
        <source>Look</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="63"/>
        <source>Interaction</source>
        <translation>Взаимодействие</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="64"/>
        <source>File list</source>
        <translation>Список файлов</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="65"/>
        <source>Image processing</source>
        <translation>Обработка изображений</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="66"/>
        <source>Cache and Preloading</source>
        <translation>Кэш и предзагрузка</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="67"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="15"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="17"/>
        <source>Metadata</source>
        <translation>Метаданные</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="68"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="85"/>
        <source>Face tags</source>
        <translation>Метки лиц</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="70"/>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="71"/>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="72"/>
        <source>Thumbnail bar</source>
        <translation>Панель миниатюр</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="76"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="36"/>
        <source>Animated images</source>
        <translation>Анимированные изображения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="77"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesRAW.qml" line="35"/>
        <source>RAW images</source>
        <translation>Изображения RAW</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="78"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="45"/>
        <source>Archives</source>
        <translation>Архивы</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="79"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="85"/>
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="80"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="59"/>
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="81"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="36"/>
        <source>Motion/Live photos</source>
        <translation>Живые фото</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="82"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="55"/>
        <source>Photo spheres</source>
        <translation>Фотосферы</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="84"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="95"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="620"/>
        <source>Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="85"/>
        <source>External Shortcuts</source>
        <translation>Внешние команды</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="86"/>
        <source>Duplicate Shortcuts</source>
        <translation>Повторяющиеся сочетания</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="87"/>
        <source>Extra mouse settings</source>
        <translation>Доп. настройки мыши</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="88"/>
        <source>Extra keyboard settings</source>
        <translation>Доп. настройки клавиатуры</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="90"/>
        <source>Session handling</source>
        <translation>Управление сеансом</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="91"/>
        <source>Tray icon</source>
        <translation>Значок в трее</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="97"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="13"/>
        <source>File dialog</source>
        <translation>Файловый диалог</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="98"/>
        <source>Slideshow</source>
        <translation>Слайд-шоу</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="99"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="14"/>
        <source>Map explorer</source>
        <translation>Обозреватель карты</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/elements/LMSettingFiletypesToggle.qml" line="35"/>
        <source>Click to close</source>
        <translation>Щёлкните, чтобы закрыть</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/elements/LMSettingFiletypesToggle.qml" line="79"/>
        <location filename="../qml/settingsmanager/elements/LMSettingFiletypesToggle.qml" line="110"/>
        <source>Click to enable</source>
        <translation>Щёлкните, чтобы включить</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/elements/LMSettingFiletypesToggle.qml" line="80"/>
        <source>Click to disable</source>
        <translation>Щёлкните, чтобы отключить</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/elements/LMSettingsResetButton.qml" line="21"/>
        <source>reset to default values</source>
        <translation>восстановить значения по умолчанию</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsFailedRow.qml" line="64"/>
        <source>Trusted: restart Lumento to use this extension.</source>
        <translation>Доверенное: перезапустите Lumento, чтобы использовать это расширение.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsFailedRow.qml" line="77"/>
        <source>Trust this extension</source>
        <extracomment>Trust here refers to trusting an unverified extension to run.</extracomment>
        <translation>Доверять этому расширению</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="9"/>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="10"/>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="11"/>
        <source>Contact</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="12"/>
        <source>Website:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="13"/>
        <source>Loaded from</source>
        <translation>Загружено из</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="135"/>
        <source>Trust extension?</source>
        <translation>Доверять расширению?</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="136"/>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="137"/>
        <source>Are you sure you want to enable this extension? This will take effect the next time you start Lumento.</source>
        <translation>Включить это расширение? Изменение вступит в силу при следующем запуске Lumento.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="160"/>
        <source>Extension updated. It stays disabled until the next start of Lumento.</source>
        <translation>Расширение обновлено. Оно останется отключённым до следующего запуска Lumento.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="161"/>
        <source>Extension successfully installed.</source>
        <translation>Расширение успешно установлено.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="162"/>
        <source>Extension failed to install.</source>
        <translation>Не удалось установить расширение.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="163"/>
        <source>Extension was not installed.</source>
        <translation>Расширение не установлено.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="164"/>
        <source>Extensions support not available.</source>
        <translation>Поддержка расширений недоступна.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="165"/>
        <source>Extension was installed but not all files could be extracted. It might not work properly.</source>
        <translation>Расширение установлено, но извлечь удалось не все файлы. Оно может работать неправильно.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="177"/>
        <source>It is not verified, so it cannot be used yet: trust it above under &quot;Unavailable extensions&quot;, then restart Lumento.</source>
        <translation>Оно не проверено, поэтому пока не может использоваться: отметьте его как доверенное выше, в разделе «Недоступные расширения», и перезапустите Lumento.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="178"/>
        <source>It is listed above, disabled: tick it and apply the changes to use it.</source>
        <translation>Оно есть в списке выше, но отключено: отметьте его и примените изменения, чтобы использовать.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="211"/>
        <source>Result:</source>
        <translation>Результат:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="216"/>
        <source>Available extensions</source>
        <translation>Доступные расширения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="218"/>
        <source>The capabilities of Lumento can be increased with various extensions. Here you can find a list of extensions currently known to Lumento and you can choose which one should be enabled. Some extensions come with additional settings that can be accessed by clicking on their entry. The trust status of an unverified extension that was trusted in the past can also be revoked here.</source>
        <translation>Возможности Lumento можно расширить с помощью различных расширений. Здесь приведён список расширений, известных Lumento, и можно выбрать, какие из них включить. У некоторых расширений есть дополнительные настройки — они открываются щелчком по соответствующему пункту. Здесь же можно отозвать доверие к непроверенному расширению, которому ранее было оказано доверие.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="226"/>
        <source>Note that for non-system extensions the shared library files are not part of the verification!</source>
        <translation>Обратите внимание: для несистемных расширений файлы разделяемых библиотек не проверяются!</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="241"/>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcuts.qml" line="108"/>
        <source>No extensions installed</source>
        <translation>Расширения не установлены</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="253"/>
        <source>Enable all</source>
        <translation>Включить все</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="262"/>
        <source>Disable all</source>
        <translation>Отключить все</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="280"/>
        <source>Unavailable extensions</source>
        <translation>Недоступные расширения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="282"/>
        <source>These extensions were found in the relevant locations but they failed their verification check. If you know the source of an extension you can manually force-enable any one of them. Note that you need to restart Lumento for an untrusted but allowed extension to be loaded.</source>
        <translation>Эти расширения найдены в соответствующих местах, но не прошли проверку. Если вы знаете источник расширения, любое из них можно включить принудительно вручную. Обратите внимание: чтобы загрузить недоверенное, но разрешённое расширение, нужно перезапустить Lumento.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="299"/>
        <source>Install extension</source>
        <translation>Установить расширение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="300"/>
        <source>Lumento can be extended with new extensions. Please be careful with where you get any extension and make sure that you trust its origin before installing anything.</source>
        <translation>Возможности Lumento можно дополнять новыми расширениями. Будьте внимательны к тому, откуда вы берёте расширения, и перед установкой убедитесь, что доверяете их источнику.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="305"/>
        <source>Select and install extension</source>
        <translation>Выбрать и установить расширение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManageRow.qml" line="33"/>
        <source>This is a system extension.</source>
        <translation>Это системное расширение.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManageRow.qml" line="88"/>
        <source>Click here to show extension specific settings.</source>
        <translation>Щёлкните здесь, чтобы открыть настройки расширения.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManageRow.qml" line="109"/>
        <source>Click here to enable/disable extension.</source>
        <translation>Щёлкните здесь, чтобы включить/отключить расширение.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManageRow.qml" line="158"/>
        <source>Revoke trust</source>
        <extracomment>Trust here refers to trusting an unverified extension to run.</extracomment>
        <translation>Отозвать доверие</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcuts.qml" line="91"/>
        <source>Extension Shortcuts</source>
        <translation>Сочетания клавиш для расширений</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcuts.qml" line="93"/>
        <source>Every extension can have a shortcut associated with it. Triggering the shortcut will either show/hide the floating extension or show a modal extension. If a shortcut is also in use for any internal function, then that action will have priority and the extension will not be activated.</source>
        <translation>Каждому расширению можно назначить сочетание клавиш. Сочетание либо показывает/скрывает плавающее расширение, либо открывает модальное расширение. Если сочетание также используется какой-либо встроенной функцией, приоритет будет у неё, и расширение не активируется.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcutsRow.qml" line="142"/>
        <source>The chosen shortcut (%1) is already in use by another extension.</source>
        <translation>Выбранное сочетание клавиш (%1) уже используется другим расширением.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcutsRow.qml" line="148"/>
        <source>This shortcut is already in use by another extension and will not do anything.</source>
        <translation>Это сочетание клавиш уже используется другим расширением и ничего не будет делать.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcutsRow.qml" line="154"/>
        <source>The chosen shortcut (%1) is already in use internally and cannot be used.</source>
        <translation>Выбранное сочетание клавиш (%1) уже используется программой и не может быть назначено.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcutsRow.qml" line="160"/>
        <source>This shortcut is already in use internally and will not do anything.</source>
        <translation>Это сочетание клавиш уже используется программой и ничего не будет делать.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="38"/>
        <source>Lumento can show controls for animated images that allow for stepping through an animated image frame by frame, jumping to a specific frame, and play/pause the animation. Additionally it is possible to force the left/right arrow keys to load the previous/next frame and/or use the space key to play/pause the animation, no matter what shortcut action is set to these keys.</source>
        <translation>Lumento может показывать для анимированных изображений элементы управления, позволяющие просматривать анимацию покадрово, переходить к определённому кадру и запускать/приостанавливать анимацию. Кроме того, можно принудительно назначить клавишам «влево»/«вправо» загрузку предыдущего/следующего кадра и/или клавише «Пробел» — запуск/паузу анимации, независимо от того, какие действия назначены этим клавишам.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="43"/>
        <source>show floating controls for animated images</source>
        <translation>показывать плавающие элементы управления для анимированных изображений</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="49"/>
        <source>use left/right arrow to load previous/next frame</source>
        <translation>загружать предыдущий/следующий кадр клавишами «влево»/«вправо»</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="55"/>
        <source>Always use space key to play/pause animation</source>
        <translation>Всегда запускать/приостанавливать анимацию клавишей «Пробел»</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="47"/>
        <source>Lumento allows the browsing of all images contained in an archive file (ZIP, RAR, etc.) as if they all are located in a folder. By default, Lumento uses Libarchive for this purpose, but for RAR archives in particular Lumento can call the external tool unrar to load and display the archive and its contents. Note that this requires unrar to be installed and located in your path.</source>
        <translation>Lumento позволяет просматривать все изображения в файле архива (ZIP, RAR и т. д.) так, как будто они находятся в папке. По умолчанию Lumento использует для этого Libarchive, но для архивов RAR Lumento может вызывать внешнюю программу unrar, чтобы загрузить и показать архив и его содержимое. Для этого unrar должна быть установлена и доступна через переменную PATH.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="52"/>
        <source>use external tool: unrar</source>
        <translation>использовать внешнюю программу: unrar</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="62"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesFeatureNotice.qml" line="9"/>
        <source>This feature is not supported by your build of Lumento.</source>
        <translation>Эта функция не поддерживается вашей сборкой Lumento.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="66"/>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="67"/>
        <source>When an archive is loaded it is possible to browse through the contents of such a file either through floating controls that show up when the archive contains more than one file, or by entering the viewer mode. When the viewer mode is activated all files in the archive are loaded as thumbnails. The viewer mode can be activated by shortcut or through a small button located below the status info and as part of the floating controls.</source>
        <translation>Когда загружен архив, просматривать его содержимое можно либо с помощью плавающих элементов управления, которые появляются, если в архиве больше одного файла, либо в режиме просмотра. В режиме просмотра все файлы архива загружаются в виде миниатюр. Режим просмотра включается сочетанием клавиш или небольшой кнопкой под строкой состояния, а также на плавающей панели управления.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="72"/>
        <source>show floating controls for archives</source>
        <translation>показывать плавающие элементы управления для архивов</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="78"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="97"/>
        <source>use left/right arrow to load previous/next page</source>
        <translation>загружать предыдущую/следующую страницу клавишами «влево»/«вправо»</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="84"/>
        <source>Escape key leaves archive viewer</source>
        <translation>Клавиша Esc закрывает просмотр архива</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="90"/>
        <source>Show button to exit archive viewer</source>
        <translation>Показывать кнопку выхода из просмотра архива</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="96"/>
        <source>Automatically enter archive viewer</source>
        <translation>Автоматически открывать просмотр архива</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="102"/>
        <source>Automatically enter comic book viewer</source>
        <translation>Автоматически открывать просмотр комиксов</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="114"/>
        <source>Loading Archives</source>
        <translation>Загрузка архивов</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="115"/>
        <source>By default, Lumento loads any archive it can find and checks it for any supported file type. This can take a few seconds with very large archives (multiple Gigabytes). In situations where such large archives are common, it might be preferential to skip over archives of a certain size, or to limit the number of files that are listed from inside the archive.</source>
        <translation>По умолчанию Lumento загружает любой найденный архив и ищет в нём файлы поддерживаемых типов. Для очень больших архивов (несколько гигабайт) это может занять несколько секунд. Если такие архивы встречаются часто, лучше пропускать архивы больше определённого размера или ограничить число файлов, перечисляемых из архива.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="120"/>
        <source>Ignore archives larger than this size:</source>
        <translation>Пропускать архивы больше этого размера:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="136"/>
        <source>Do not load more than this many files:</source>
        <translation>Загружать не более стольких файлов:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="46"/>
        <source>Lumento can show PDF and Postscript documents alongside your images, you can even enter a multi-page document and browse its pages as if they were images in a folder. The quality setting here - specified in dots per inch (dpi) - affects the resolution and speed of loading such pages.</source>
        <translation>Lumento может показывать документы PDF и PostScript наряду с изображениями; можно даже открыть многостраничный документ и листать его страницы, как изображения в папке. Параметр качества, задаваемый в точках на дюйм (dpi), влияет на разрешение и скорость загрузки таких страниц.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="52"/>
        <source>quality:</source>
        <translation>качество:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="61"/>
        <source>Escape key leaves document viewer</source>
        <translation>Клавиша Esc закрывает просмотр документа</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="67"/>
        <source>Show button to exit document viewer</source>
        <translation>Показывать кнопку выхода из просмотра документа</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="73"/>
        <source>Automatically enter document viewer</source>
        <translation>Автоматически открывать просмотр документа</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="86"/>
        <source>When a document is loaded it is possible to navigate through the pages of such a file either through floating controls that show up when the document contains more than one page, or by entering the viewer mode. When the viewer mode is activated all pages are loaded as thumbnails. The viewer mode can be activated by shortcut or through a small button located below the status info and as part of the floating navigation.</source>
        <translation>Когда загружен документ, перемещаться по его страницам можно либо с помощью плавающих элементов управления, которые появляются, если в документе больше одной страницы, либо в режиме просмотра. В режиме просмотра все страницы загружаются в виде миниатюр. Режим просмотра включается сочетанием клавиш или небольшой кнопкой под строкой состояния, а также на плавающей панели навигации.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="91"/>
        <source>show floating controls for documents</source>
        <translation>показывать плавающие элементы управления для документов</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="288"/>
        <source>Enable everything</source>
        <translation>Включить всё</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="295"/>
        <source>%1 file formats are enabled across %2 plugins.</source>
        <translation>Включено форматов файлов: %1, модулей: %2.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="310"/>
        <source>Search by description or file ending</source>
        <translation>Поиск по описанию или расширению файла</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="318"/>
        <source>Search by image library or category</source>
        <translation>Поиск по библиотеке изображений или категории</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="332"/>
        <source>Increase the window size for better seeing all the details.</source>
        <translation>Увеличьте окно, чтобы лучше видеть все подробности.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="493"/>
        <source>Click to disable plugin:</source>
        <translation>Щёлкните, чтобы отключить модуль:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="494"/>
        <source>Click to enable plugin:</source>
        <translation>Щёлкните, чтобы включить модуль:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="496"/>
        <source>format not supported by this plugin</source>
        <translation>формат не поддерживается этим модулем</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="38"/>
        <source>Both Apple and Android devices can connect a short video clip to photos. Apple refers to this as Apple Live Photo, and Google refers to it as Motion Photo (or sometimes Micro Video). Apple stores small video files next to the image files that have the same filename but different file ending. Android embeds these video files in the image file. If the former is enabled, Lumento will hide the video files from the file list and automatically load them when the connected image file is loaded. If the latter is enabled Lumento will try to extract and show the video file once the respective image file is loaded. All of this is done asynchronously and should not cause any slowdown. Lumento can also show a small play/pause button in the bottom right corner of the window, and it can force the space bar to always play/pause the detected video.</source>
        <translation>Устройства Apple и Android могут связывать с фотографиями короткий видеоролик. Apple называет это Apple Live Photo, а Google — Motion Photo (иногда Micro Video). Apple хранит небольшие видеофайлы рядом с файлами изображений под тем же именем, но с другим расширением. Android встраивает видео в сам файл изображения. Если включён первый вариант, Lumento скрывает видеофайлы из списка файлов и автоматически загружает их вместе со связанным изображением. Если включён второй, Lumento попытается извлечь и показать видео при загрузке соответствующего изображения. Всё это выполняется асинхронно и не должно замедлять работу. Lumento также может показывать небольшую кнопку воспроизведения/паузы в правом нижнем углу окна и принудительно назначить клавише «Пробел» воспроизведение/паузу найденного видео.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="48"/>
        <source>Look for Apple Live Photos</source>
        <translation>Искать Apple Live Photos</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="54"/>
        <source>Look for Google Motion Photos</source>
        <translation>Искать Google Motion Photos</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="64"/>
        <source>Show small play/pause/autoplay button in bottom right corner of window</source>
        <translation>Показывать маленькую кнопку воспроизведения/паузы/автовоспроизведения в правом нижнем углу окна</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="70"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="88"/>
        <source>Always use space key to play/pause videos</source>
        <translation>Всегда запускать/приостанавливать видео клавишей «Пробел»</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesRAW.qml" line="37"/>
        <source>Some RAW images have embedded thumbnail images. If available, Lumento will always use those for generating a thumbnail image. Some embedded thumbnails are even as large as the actual RAW image. In that case, Lumento can simply load those embedded images instead of the full RAW image. This can result in much faster load times.</source>
        <translation>Некоторые изображения RAW содержат встроенные миниатюры. Если они есть, Lumento всегда использует их для создания миниатюры. Иногда встроенное изображение не меньше самого изображения RAW. В этом случае Lumento может загружать встроенное изображение вместо полного RAW, что значительно ускоряет загрузку.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesRAW.qml" line="42"/>
        <source>use embedded image if available</source>
        <translation>использовать встроенное изображение, если есть</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="57"/>
        <source>Lumento can check whether the current image is a photo sphere by analyzing its metadata. If a equirectangular projection is detected, the photo sphere will be loaded instead of a flat image. In addition, the arrow keys can optionally be forced to be used for moving around the sphere regardless of which shortcut actions they are set to. Both partial photo spheres and 360 degree views are supported.</source>
        <translation>Lumento может определить по метаданным, является ли текущее изображение фотосферой. Если обнаружена равнопромежуточная проекция, вместо плоского изображения загружается фотосфера. Кроме того, можно принудительно использовать клавиши со стрелками для перемещения по сфере, независимо от назначенных им действий. Поддерживаются как частичные фотосферы, так и панорамы на 360 градусов.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="69"/>
        <source>Enter photo spheres:</source>
        <translation>Открывать фотосферы:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="75"/>
        <source>automatically</source>
        <translation>автоматически</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="75"/>
        <source>through central big button</source>
        <translation>большой кнопкой в центре</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="76"/>
        <source>never</source>
        <translation>никогда</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="83"/>
        <source>show floating controls for photo spheres</source>
        <translation>показывать плавающие элементы управления для фотосфер</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="89"/>
        <source>use arrow keys for moving around photo spheres</source>
        <translation>перемещаться по фотосферам клавишами со стрелками</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="95"/>
        <source>Escape key leaves manually entered photo sphere</source>
        <translation>Клавиша Esc закрывает открытую вручную фотосферу</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="102"/>
        <source>perform short panning animation after loading photo spheres</source>
        <translation>показывать короткую анимацию панорамирования после загрузки фотосферы</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="109"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="98"/>
        <source>All animations are currently disabled globally.</source>
        <translation>Все анимации сейчас отключены глобально.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="61"/>
        <source>Lumento can treat video files the same as image files, as long as the respective video formats are enabled. There are a few settings available for managing how videos behave in Lumento: Whether they should autoplay when loaded, whether they should loop from the beginning when the end is reached, whether to prefer libmpv (if available) or Qt for video playback, and which video thumbnail generator to use.</source>
        <translation>Lumento может работать с видеофайлами так же, как с изображениями, если соответствующие форматы видео включены. Для видео доступно несколько настроек: воспроизводить ли его автоматически при загрузке, повторять ли с начала по достижении конца, что предпочитать для воспроизведения — libmpv (если есть) или Qt, и какой генератор миниатюр видео использовать.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="67"/>
        <source>Autoplay</source>
        <translation>Автовоспроизведение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="74"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="219"/>
        <source>Loop</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="81"/>
        <source>Always use left/right arrow keys to jump back/ahead in videos</source>
        <translation>Всегда перематывать видео назад/вперёд клавишами «влево»/«вправо»</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="99"/>
        <source>Multimedia backend:</source>
        <translation>Мультимедийный движок:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="119"/>
        <source>Video thumbnail generator:</source>
        <translation>Генератор миниатюр видео:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsColorProfileRow.qml" line="98"/>
        <source>Remove imported color profile</source>
        <translation>Удалить импортированный цветовой профиль</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="42"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="154"/>
        <source>Cache</source>
        <translation>Кэш</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="44"/>
        <source>Whenever an image is loaded in full, Lumento caches such images in order to greatly improve performance if that same image is shown again soon after. This is done up to a certain memory limit after which the first images in the cache will be removed again to free up the required memory. Depending on the amount of memory available on the system, a higher value can lead to an improved user experience.</source>
        <translation>Каждое полностью загруженное изображение Lumento помещает в кэш, чтобы значительно ускорить его повторный показ вскоре после этого. Это делается до определённого предела памяти, после которого самые старые изображения удаляются из кэша, чтобы освободить память. В зависимости от объёма памяти в системе большее значение может сделать работу удобнее.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="53"/>
        <source>cache size:</source>
        <translation>размер кэша:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="67"/>
        <source>Preloading</source>
        <translation>Предзагрузка</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="68"/>
        <source>The number of images in both directions (previous and next) that should be preloaded in the background. Images are not preloaded until the main image has been displayed. This improves navigating through all images in the folder, but the tradeoff is an increased memory consumption. It is recommended to keep this at a low number.</source>
        <translation>Количество изображений в обоих направлениях (предыдущие и следующие), которые предварительно загружаются в фоне. Предзагрузка начинается только после показа основного изображения. Это ускоряет переход между изображениями в папке, но ценой большего расхода памяти. Рекомендуется оставлять небольшое значение.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="89"/>
        <source>only current image will be loaded</source>
        <translation>загружается только текущее изображение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="90"/>
        <source>preload 1 image in both directions</source>
        <translation>предзагружать по 1 изображению в обе стороны</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="91"/>
        <source>preload %1 images in both directions</source>
        <translation>предзагружать в обе стороны изображений: %1</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="87"/>
        <source>Lumento can read face tags stored in its metadata. It offers a great deal of flexibility in how and when the face tags are shown. It is also possible to remove and add face tags using the face tagger interface (accessible through the context menu or by shortcut).</source>
        <translation>Lumento может читать метки лиц, сохранённые в метаданных, и предлагает широкие возможности настройки того, как и когда они показываются. Также можно удалять и добавлять метки лиц в режиме отметки лиц (доступен из контекстного меню или по сочетанию клавиш).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="94"/>
        <source>show face tags</source>
        <translation>показывать метки лиц</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="107"/>
        <source>always show all</source>
        <translation>всегда показывать все</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="114"/>
        <source>show one on hover</source>
        <translation>показывать одну при наведении</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="121"/>
        <source>show all on hover</source>
        <translation>показывать все при наведении</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="140"/>
        <source>Look of face tags</source>
        <translation>Вид меток лиц</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="141"/>
        <source>It is possible to adjust the border shown around tagged faces and the font size used for the displayed name. For the border, not only the width but also the color can be specified.</source>
        <translation>Можно настроить рамку вокруг отмеченных лиц и размер шрифта отображаемого имени. Для рамки задаются не только толщина, но и цвет.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="150"/>
        <source>font size:</source>
        <translation>размер шрифта:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="159"/>
        <source>show border around face tags</source>
        <translation>показывать рамку вокруг меток лиц</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="176"/>
        <source>border width:</source>
        <translation>толщина рамки:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="185"/>
        <source>color:</source>
        <translation>цвет:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="47"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="150"/>
        <source>Sort images</source>
        <translation>Сортировка изображений</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="49"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="152"/>
        <source>Images in a folder can be sorted in different ways. Once a folder is loaded it is possible to further sort a folder in several advanced ways using the menu option for sorting.</source>
        <translation>Изображения в папке можно сортировать разными способами. После загрузки папки её можно дополнительно отсортировать расширенными способами через пункт меню сортировки.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="59"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="160"/>
        <source>Sort by:</source>
        <translation>Сортировать по:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="65"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="12"/>
        <source>natural name</source>
        <translation>естественному имени</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="65"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="67"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="13"/>
        <source>name</source>
        <translation>имени</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="65"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="67"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="13"/>
        <source>time</source>
        <translation>времени</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="66"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="68"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="14"/>
        <source>size</source>
        <translation>размеру</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="66"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="68"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="14"/>
        <source>type</source>
        <translation>типу</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="79"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="174"/>
        <source>ascending order</source>
        <translation>по возрастанию</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="85"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="180"/>
        <source>descending order</source>
        <translation>по убыванию</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="101"/>
        <source>Looping</source>
        <translation>Зацикливание</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="102"/>
        <source>When loading an image Lumento loads all images in the folder as thumbnails for easy navigation. When Lumento reaches the end of the list of files, it can either stop right there or loop back to the other end of the list and keep going.</source>
        <translation>При загрузке изображения Lumento загружает все изображения папки в виде миниатюр для удобной навигации. Дойдя до конца списка файлов, Lumento может либо остановиться, либо перейти к другому концу списка и продолжить.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="109"/>
        <source>Loop around</source>
        <translation>Переходить по кругу</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="88"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="337"/>
        <source>Import color profile</source>
        <translation>Импортировать цветовой профиль</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="89"/>
        <source>The color profile could not be imported.</source>
        <translation>Не удалось импортировать цветовой профиль.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="152"/>
        <source>Transparency marker</source>
        <translation>Обозначение прозрачности</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="154"/>
        <source>When an image contains transparent areas, then that area can be left transparent resulting in the background of Lumento to show. Alternatively, it is possible to show a checkerboard pattern behind the image, exposing the transparent areas of an image much clearer.</source>
        <translation>Прозрачные области изображения можно оставить прозрачными — тогда сквозь них виден фон Lumento. Либо можно показывать за изображением шахматный узор, который гораздо нагляднее выявляет прозрачные области.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="161"/>
        <source>show checkerboard pattern</source>
        <translation>показывать шахматный узор</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="174"/>
        <source>Color profiles</source>
        <translation>Цветовые профили</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="175"/>
        <source>There are a variety of options available for handling color profiles. Depending on availability, Lumento can use a possibly embedded color profile or apply a custom selected default color profile, and it can offer a customized selection of color profiles through the context menu for choosing a different profile on-the-fly.</source>
        <translation>Для работы с цветовыми профилями есть несколько возможностей. В зависимости от наличия Lumento может использовать встроенный цветовой профиль или применять выбранный профиль по умолчанию, а также предлагать в контекстном меню набор цветовых профилей для быстрой смены профиля на лету.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="182"/>
        <source>Enable color profile management</source>
        <translation>Включить управление цветовыми профилями</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="195"/>
        <source>Look for and load embedded color profiles</source>
        <translation>Искать и загружать встроенные цветовые профили</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="205"/>
        <source>Change default color profile</source>
        <translation>Изменить цветовой профиль по умолчанию</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="213"/>
        <source>(no default color profile)</source>
        <translation>(нет цветового профиля по умолчанию)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="225"/>
        <source>Select which color profiles should be offered through the context menu:</source>
        <translation>Выберите цветовые профили, предлагаемые в контекстном меню:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="241"/>
        <source>Filter color profiles</source>
        <translation>Фильтр цветовых профилей</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="313"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="191"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="230"/>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="320"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="198"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="237"/>
        <source>Select none</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="327"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="205"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="244"/>
        <source>Invert</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="103"/>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="270"/>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="105"/>
        <source>Lumento allows for a great deal of flexibility in viewing images at the perfect size. Additionally it allows for control of how fast the zoom happens (both in relative and absolute terms), and if there is a minimum/maximum zoom level at which it should always stop no matter what. Note that the maximum zoom level is the absolute zoom level, the minimum zoom level is relative to the default zoom level (the zoom level when the image is first loaded).</source>
        <translation>Lumento даёт большую свободу в просмотре изображений в нужном размере. Кроме того, можно управлять скоростью масштабирования (в относительных и абсолютных величинах) и задать минимальный/максимальный масштаб, на котором масштабирование всегда останавливается. Обратите внимание: максимальный масштаб — абсолютный, а минимальный задаётся относительно масштаба по умолчанию (масштаба при первой загрузке изображения).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="119"/>
        <source>zoom speed:</source>
        <translation>скорость масштабирования:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="133"/>
        <source>relative zoom speed</source>
        <translation>относительная скорость масштабирования</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="140"/>
        <source>absolute zoom speed</source>
        <translation>абсолютная скорость масштабирования</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="156"/>
        <source>minimum zoom</source>
        <translation>минимальный масштаб</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="178"/>
        <source>maximum zoom</source>
        <translation>максимальный масштаб</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="201"/>
        <source>Zoom to/from:</source>
        <translation>Центр масштабирования:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="206"/>
        <source>mouse position</source>
        <translation>положение мыши</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="212"/>
        <source>image center</source>
        <translation>центр изображения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="234"/>
        <source>Mirror/Flip</source>
        <translation>Отражение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="235"/>
        <source>Images can be manipulated inside Lumento in a variety of ways, including their zoom and rotation. Another property that can be manipulated is the mirroring (or flipping) of images both vertically and horizontally. By default, Lumento animates this process, but this behavior can be disabled here. In that case the mirror/flip happens instantaneously.</source>
        <translation>Изображения в Lumento можно изменять разными способами, в том числе масштаб и поворот. Ещё одно изменяемое свойство — отражение изображения по вертикали и по горизонтали. По умолчанию Lumento анимирует этот процесс, но здесь анимацию можно отключить. Тогда отражение происходит мгновенно.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="244"/>
        <source>Animate mirror/flip</source>
        <translation>Анимировать отражение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="259"/>
        <source>Animate switching images</source>
        <translation>Анимация смены изображений</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="260"/>
        <source>When switching between images Lumento can add an animation to smoothes such a transition. There are a whole bunch of transitions to choose from, and also an option for Lumento to choose one at random each time. Additionally, the speed of the chosen animation can be chosen from very slow to very fast.</source>
        <translation>При смене изображений Lumento может добавлять анимацию, сглаживающую переход. Можно выбрать один из множества переходов или позволить Lumento каждый раз выбирать случайный. Кроме того, скорость выбранной анимации можно задать от очень медленной до очень быстрой.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="269"/>
        <source>animate switching between images</source>
        <translation>анимировать смену изображений</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="287"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="146"/>
        <source>Animation:</source>
        <translation>Анимация:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="292"/>
        <source>opacity</source>
        <translation>прозрачность</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="292"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="152"/>
        <source>along x-axis</source>
        <translation>вдоль оси X</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="293"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="152"/>
        <source>along y-axis</source>
        <translation>вдоль оси Y</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="293"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="19"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="153"/>
        <source>rotation</source>
        <translation>вращение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="294"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="153"/>
        <source>explosion</source>
        <translation>взрыв</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="294"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="154"/>
        <source>implosion</source>
        <translation>схлопывание</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="295"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="154"/>
        <source>choose one at random</source>
        <translation>выбирать случайно</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="307"/>
        <source>speed:</source>
        <translation>скорость:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="315"/>
        <source>(higher value = slower)</source>
        <translation>(больше значение — медленнее)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="333"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="26"/>
        <source>Minimap</source>
        <translation>Миникарта</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="334"/>
        <source>The minimap is a small version of the image that is shown in the lower right corner whenever the image has been zoomed in. It shows the currently visible section of the image and allows to navigate to other parts of the image by clicking at a location or by dragging the highlighted rectangle.</source>
        <translation>Миникарта — это уменьшенная копия изображения, которая показывается в правом нижнем углу при увеличении изображения. Она показывает видимую сейчас часть изображения и позволяет перейти к другим частям щелчком по нужному месту или перетаскиванием выделенного прямоугольника.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="341"/>
        <source>Show minimap</source>
        <translation>Показывать миникарту</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="349"/>
        <source>small minimap</source>
        <translation>маленькая миникарта</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="349"/>
        <source>normal minimap</source>
        <translation>обычная миникарта</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="350"/>
        <source>large minimap</source>
        <translation>большая миникарта</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="350"/>
        <source>very large minimap</source>
        <translation>очень большая миникарта</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="120"/>
        <source>Margin</source>
        <translation>Поля</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="122"/>
        <source>Lumento shows the main image fully stretched across its application window. For an improved visual experience, it can add a small margin of some pixels around the image to not have it stretch completely from edge to edge. Note that once an image is zoomed in the margin might be filled, it only applies to the default zoom level of an image.</source>
        <translation>Lumento растягивает основное изображение на всё окно программы. Для лучшего восприятия можно добавить вокруг изображения небольшое поле в несколько пикселей, чтобы оно не растягивалось от края до края. Обратите внимание: при увеличении изображения поле может заполниться — оно действует только при масштабе изображения по умолчанию.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="129"/>
        <source>margin:</source>
        <translation>поле:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="144"/>
        <source>Image size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="145"/>
        <source>Lumento ensures that an image is fully visible when first loaded. To achieve this, large images are zoomed out to fit into the view, but images smaller than the view are left as-is. Alternatively, large images can be loaded at full scale, and small images can be zoomed in to also fit into view. The latter option might result in small images appearing pixelated.</source>
        <translation>Lumento обеспечивает полную видимость изображения при первой загрузке. Для этого большие изображения уменьшаются по размеру области просмотра, а изображения меньше неё остаются как есть. Вместо этого можно загружать большие изображения в полном размере, а маленькие — увеличивать по размеру области просмотра. Во втором случае маленькие изображения могут выглядеть пикселизированными.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="147"/>
        <source>In addition, Lumento by default scales the displayed images according to the scale factor of the screen so that images are displayed in their true size. If disabled then the main image will be scaled accordingly with the rest of the application.</source>
        <translation>Кроме того, по умолчанию Lumento масштабирует показываемые изображения с учётом коэффициента масштабирования экрана, чтобы они отображались в истинном размере. Если отключить этот параметр, основное изображение будет масштабироваться вместе с остальной частью программы.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="155"/>
        <source>large images:</source>
        <translation>большие изображения:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="160"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="180"/>
        <source>fit to view</source>
        <translation>вписать в область</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="165"/>
        <source>load at full scale</source>
        <translation>загружать в полном размере</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="175"/>
        <source>small images:</source>
        <translation>маленькие изображения:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="186"/>
        <source>load as-is</source>
        <translation>загружать как есть</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="193"/>
        <source>respect scale factor of screen</source>
        <translation>учитывать масштаб экрана</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="212"/>
        <source>Note that if Lumento is told to preserve zoom levels across images, then this setting here will have no effect.</source>
        <translation>Обратите внимание: если Lumento сохраняет масштаб при переходе между изображениями, этот параметр не действует.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="216"/>
        <source>Rescaling and Interpolation</source>
        <translation>Масштабирование и интерполяция</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="217"/>
        <source>Whenever an image is shown at a size that is not its original size, Lumento employs various techniques to make the image look right. By default, after a transformation (for example zooming) has completed, it loads and displays a properly rescaled version of the image. In certain cases it can be desirable to not do any rescaling for small images (that is, images that are smaller than the window size) or rescale images beyond their original size. It is also possible to disable this behavior altogether for all images (not recommended). When an image is not to be rescaled, then some real-time interpolation can be applied to the displayed image.</source>
        <translation>Когда изображение показывается не в исходном размере, Lumento использует различные приёмы, чтобы оно выглядело правильно. По умолчанию после завершения преобразования (например, масштабирования) загружается и показывается правильно перемасштабированная версия изображения. Иногда бывает желательно не перемасштабировать маленькие изображения (меньше размера окна) или не увеличивать изображения сверх исходного размера. Можно также полностью отключить перемасштабирование для всех изображений (не рекомендуется). Если изображение не перемасштабируется, к нему можно применять интерполяцию в реальном времени.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="223"/>
        <source>Rescale all images</source>
        <translation>Перемасштабировать все изображения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="237"/>
        <source>Do not rescale small images</source>
        <translation>Не перемасштабировать маленькие изображения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="243"/>
        <source>Do not rescale images beyond original size</source>
        <translation>Не увеличивать сверх исходного размера</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="252"/>
        <source>Do not rescale any images</source>
        <translation>Не перемасштабировать изображения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="262"/>
        <source>real-time interpolation:</source>
        <translation>интерполяция в реальном времени:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="287"/>
        <source>Rescaling Mode</source>
        <translation>Режим масштабирования</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="288"/>
        <source>Images that are requested that have a different size than their original size need to be rescaled accordingly. Many image plugins support two types of rescaling: Using bilinear smoothing for best quality, or without any smoothing for faster rescaling but potentially resulting in minor artifacts.</source>
        <translation>Изображения, запрошенные в размере, отличном от исходного, необходимо перемасштабировать. Многие модули изображений поддерживают два вида масштабирования: с билинейным сглаживанием для наилучшего качества или без сглаживания — быстрее, но возможны небольшие артефакты.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="295"/>
        <source>no smoothing (faster)</source>
        <translation>без сглаживания (быстрее)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="295"/>
        <source>bilinear filtering (better quality)</source>
        <translation>билинейная фильтрация (лучше качество)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="120"/>
        <source>Labels</source>
        <translation>Подписи</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="122"/>
        <source>Whenever an image is loaded Lumento tries to find as much metadata about the image as it can. The found information is then displayed in the metadata element that can be accesses either through one of the screen edges or as floating element. Since not all information might be wanted by everyone, individual information labels can be disabled.</source>
        <translation>При загрузке изображения Lumento пытается найти о нём как можно больше метаданных. Найденные сведения показываются в панели метаданных, доступной у одного из краёв экрана или в виде плавающего элемента. Поскольку не всем нужны все сведения, отдельные подписи можно отключить.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="137"/>
        <source>Filter labels</source>
        <translation>Фильтр подписей</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="222"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="196"/>
        <source>Sidebar</source>
        <translation>Боковая панель</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="223"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="197"/>
        <source>Some information about the image can be shown in a side bar either along the left or the right edge of the window.</source>
        <translation>Некоторые сведения об изображении можно показывать на боковой панели у левого или правого края окна.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="230"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="204"/>
        <source>Show information in sidebar</source>
        <translation>Показывать сведения на боковой панели</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="241"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="25"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="215"/>
        <source>left edge</source>
        <translation>левый край</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="248"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="26"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="222"/>
        <source>right edge</source>
        <translation>правый край</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="266"/>
        <source>Auto Rotation</source>
        <translation>Автоповорот</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="267"/>
        <source>When an image is taken with the camera turned on its side, some cameras store that rotation in the metadata. Lumento can use that information to display an image the way it was meant to be viewed. Disabling this will load all photos without any rotation applied by default.</source>
        <translation>Когда снимок сделан камерой, повёрнутой набок, некоторые камеры сохраняют этот поворот в метаданных. Lumento может использовать эти сведения, чтобы показать изображение так, как оно задумано. Если отключить параметр, все фотографии по умолчанию загружаются без поворота.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="274"/>
        <source>Apply default rotation automatically</source>
        <translation>Автоматически применять поворот по умолчанию</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="287"/>
        <source>GPS map</source>
        <translation>Карта GPS</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="288"/>
        <source>Some cameras store the location of where the image was taken in the metadata of its images. Lumento can use that information in multiple ways. It can show a floating embedded map with a pin on that location, and it can show the GPS coordinates in the metadata element. In the latter case, a click on the GPS coordinates will open the location in an online map service, the choice of which can be set here.</source>
        <translation>Некоторые камеры сохраняют в метаданных место съёмки. Lumento может использовать эти сведения по-разному: показывать плавающую встроенную карту с отметкой этого места и показывать координаты GPS в панели метаданных. Во втором случае щелчок по координатам GPS откроет место в картографическом онлайн-сервисе, который можно выбрать здесь.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="328"/>
        <source>Floating element</source>
        <translation>Плавающий элемент</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="329"/>
        <source>The metadata element can be show in two different ways. It can either be shown hidden behind one of the screen edges and shown when the cursor is close to said edge. Or it can be shown as floating element that can be triggered by shortcut and stays visible until manually hidden.</source>
        <translation>Панель метаданных можно показывать двумя способами: спрятанной за одним из краёв экрана и появляющейся, когда курсор приближается к этому краю, или в виде плавающего элемента, который вызывается сочетанием клавиш и остаётся видимым, пока его не скроют вручную.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="151"/>
        <source>Here an accent color of Lumento can be selected, with the whole interface colored with shades of it. After selecting a new color it is recommended to first test the color using the provided button to make sure that the interface is readable with the new color.</source>
        <translation>Здесь можно выбрать цвет акцента Lumento — весь интерфейс окрашивается в его оттенки. После выбора нового цвета рекомендуется сначала проверить его с помощью соответствующей кнопки, чтобы убедиться, что интерфейс с ним хорошо читается.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="157"/>
        <source>Pre-defined accent colors</source>
        <translation>Предустановленные цвета акцента</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="215"/>
        <source>Custom accent color</source>
        <translation>Свой цвет акцента</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="259"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="369"/>
        <source>Background accent</source>
        <translation>Акцент фона</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="265"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="378"/>
        <source>use accent color for background</source>
        <translation>использовать цвет акцента для фона</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="272"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="384"/>
        <source>use custom color for background</source>
        <translation>использовать свой цвет для фона</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="303"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="414"/>
        <source>Click to change color</source>
        <translation>Щёлкните, чтобы изменить цвет</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAutoHide.qml" line="63"/>
        <source>keep always visible</source>
        <translation>всегда показывать</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAutoHide.qml" line="69"/>
        <source>only show with any cursor move</source>
        <translation>показывать только при движении курсора</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAutoHide.qml" line="75"/>
        <source>only show when cursor near top edge</source>
        <translation>показывать только при курсоре у верхнего края</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAutoHide.qml" line="83"/>
        <source>hide again after timeout:</source>
        <translation>скрывать по истечении времени:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="149"/>
        <source>The background is the area in the back (no surprise there) behind any image that is currently being viewed. By default, Lumento is partially transparent with a dark overlay. This is only possible, though, whenever a compositor is available. On some platforms, Lumento can fake a transparent background with screenshots taken at startup. Another option is to show a background image (also with a dark overlay) in the background.</source>
        <translation>Фон — это область позади (как ни удивительно) просматриваемого изображения. По умолчанию Lumento частично прозрачен с тёмным наложением. Однако это возможно, только если доступен композитный менеджер. На некоторых платформах Lumento может имитировать прозрачный фон с помощью снимков экрана, сделанных при запуске. Ещё один вариант — показывать на фоне изображение (тоже с тёмным наложением).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="160"/>
        <source>real transparency</source>
        <translation>настоящая прозрачность</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="169"/>
        <source>fake transparency</source>
        <translation>имитация прозрачности</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="188"/>
        <source>This option requires a restart for the screenshots to be taken.</source>
        <translation>Чтобы были сделаны снимки экрана, для этого параметра нужен перезапуск.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="189"/>
        <source>Note:</source>
        <translation>Примечание:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="190"/>
        <source>This results in screenshots of all your current screens to be taken when Lumento starts up. They will be stored as local files until Lumento is closed again.</source>
        <translation>При запуске Lumento будут сделаны снимки всех ваших экранов. Они хранятся в локальных файлах до закрытия Lumento.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="198"/>
        <source>solid background color</source>
        <translation>сплошной цвет фона</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="206"/>
        <source>fully transparent background</source>
        <translation>полностью прозрачный фон</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="231"/>
        <source>Warning: This will make the background fully transparent. This is only recommended if there is a different way to mask the area behind the window.</source>
        <translation>Внимание: фон станет полностью прозрачным. Это рекомендуется, только если область за окном можно скрыть другим способом.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="239"/>
        <source>custom background image</source>
        <translation>своё фоновое изображение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="277"/>
        <source>background image</source>
        <translation>фоновое изображение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="292"/>
        <source>Click to select an image</source>
        <translation>Щёлкните, чтобы выбрать изображение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="316"/>
        <source>scale to fit</source>
        <translation>вписать</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="322"/>
        <source>scale and crop to fit</source>
        <translation>заполнить с обрезкой</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="328"/>
        <source>stretch to fit</source>
        <translation>растянуть</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="334"/>
        <source>center image</source>
        <translation>по центру</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="340"/>
        <source>tile image</source>
        <translation>мозаикой</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="432"/>
        <source>Click on empty background</source>
        <translation>Щелчок по пустому фону</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="434"/>
        <source>The empty background area is the part of the background that is not covered by any image. A click on that area can trigger certain actions, some depending on where exactly the click occured</source>
        <translation>Пустая область фона — это часть фона, не закрытая изображением. Щелчок по ней может вызывать определённые действия, некоторые — в зависимости от того, где именно был щелчок</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="443"/>
        <source>no action</source>
        <translation>нет действия</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="450"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="23"/>
        <source>close window</source>
        <translation>закрыть окно</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="457"/>
        <source>navigate between images</source>
        <translation>переход между изображениями</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="464"/>
        <source>toggle window decoration</source>
        <translation>вкл./выкл. оформление окна</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="17"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="241"/>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="129"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="145"/>
        <source>Context menu</source>
        <translation>Контекстное меню</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="130"/>
        <source>The entries could not be saved.</source>
        <translation>Не удалось сохранить пункты.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="147"/>
        <source>The context menu contains actions that can be performed related to the currently viewed image. By default is it shown when doing a right click on the background, although it is possible to change that in the shortcuts category. In addition to pre-defined image functions it is also possible to add custom entries to that menu.</source>
        <translation>Контекстное меню содержит действия с просматриваемым изображением. По умолчанию оно открывается щелчком правой кнопкой по фону, но это можно изменить в категории сочетаний клавиш. Помимо встроенных функций для изображений, в меню можно добавлять собственные пункты.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="162"/>
        <source>No custom entries exists yet</source>
        <translation>Собственных пунктов пока нет</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="182"/>
        <source>Add new entry</source>
        <translation>Добавить пункт</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="191"/>
        <source>Add system applications</source>
        <translation>Добавить системные приложения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="198"/>
        <source>Duplicate entries in main menu</source>
        <translation>Дублировать пункты в главном меню</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="199"/>
        <source>The custom context menu entries can also be duplicated in the main menu. If enabled, the entries set above will be accesible in both places.</source>
        <translation>Собственные пункты контекстного меню можно также продублировать в главном меню. Если параметр включён, заданные выше пункты будут доступны в обоих местах.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="206"/>
        <source>Duplicate in main menu</source>
        <translation>Дублировать в главном меню</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="65"/>
        <source>icon</source>
        <translation>значок</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="75"/>
        <source>remove icon</source>
        <translation>убрать значок</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="85"/>
        <source>entry name</source>
        <translation>название пункта</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="96"/>
        <source>executable</source>
        <translation>исполняемый файл</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="106"/>
        <source>Select executable</source>
        <translation>Выбрать исполняемый файл</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="115"/>
        <source>additional flags</source>
        <translation>доп. параметры</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="124"/>
        <source>quit</source>
        <translation>выйти</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="147"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="153"/>
        <source>Delete entry</source>
        <translation>Удалить пункт</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="12"/>
        <source>No action</source>
        <translation>Нет действия</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="14"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="16"/>
        <source>Main menu</source>
        <translation>Главное меню</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="24"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="247"/>
        <source>top edge</source>
        <translation>верхний край</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="27"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="254"/>
        <source>bottom edge</source>
        <translation>нижний край</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="122"/>
        <source>Moving the mouse cursor to the edges of the application window can trigger the visibility of some things, like the main menu, thumbnails, or metadata. Here you can choose what is triggered by which window edge. Note that if the main menu is completely disabled, then the settings manager can still be accessed by shortcut or through the context menu.</source>
        <translation>Подведение курсора мыши к краям окна программы может показывать некоторые элементы, например главное меню, миниатюры или метаданные. Здесь можно выбрать, что вызывается у какого края окна. Обратите внимание: если главное меню полностью отключено, менеджер настроек всё равно доступен по сочетанию клавиш или через контекстное меню.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="165"/>
        <source>Click to change action</source>
        <translation>Щёлкните, чтобы изменить действие</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="187"/>
        <source>Sensitivity</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="188"/>
        <source>The edge actions defined above are triggered whenever the mouse cursor gets close to the screen edge. The sensitivity determines how close to the edge the mouse cursor needs to be for this to happen. A value that is too sensitive might cause the edge action to sometimes be triggered accidentally.</source>
        <translation>Заданные выше действия краёв срабатывают, когда курсор мыши приближается к краю экрана. Чувствительность определяет, насколько близко к краю должен оказаться курсор. Слишком высокая чувствительность может приводить к случайным срабатываниям.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="9"/>
        <source>thin</source>
        <translation>тонкий</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="9"/>
        <source>very light</source>
        <translation>сверхсветлый</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="10"/>
        <source>light</source>
        <translation>светлый</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="10"/>
        <source>normal</source>
        <translation>обычный</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="10"/>
        <source>medium</source>
        <translation>средний</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="11"/>
        <source>medium bold</source>
        <translation>полужирный</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="11"/>
        <source>bold</source>
        <translation>жирный</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="11"/>
        <source>extra bold</source>
        <translation>сверхжирный</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="12"/>
        <source>black</source>
        <translation>чёрный</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="64"/>
        <source>All text in Lumento is shown with one of two weights, either as regular text or in bold face. Here the actual weight used can be adjusted for the two types. The default weight for normal text is 400 and for bold text is 700.</source>
        <translation>Весь текст в Lumento показывается одной из двух насыщенностей — обычным или жирным начертанием. Здесь можно настроить фактическую насыщенность для обоих типов. По умолчанию для обычного текста — 400, для жирного — 700.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="73"/>
        <source>normal font weight:</source>
        <translation>насыщенность обычного шрифта:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="87"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="115"/>
        <source>current weight:</source>
        <translation>текущая насыщенность:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="101"/>
        <source>bold font weight:</source>
        <translation>насыщенность жирного шрифта:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="53"/>
        <source>For certain actions a notification is shown. On Linux this notification can be shown as native notification. Alternatively it can also be shown integrated into the main interface.</source>
        <translation>При некоторых действиях показывается уведомление. В Linux оно может выводиться как системное уведомление. Либо его можно показывать внутри основного интерфейса.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="65"/>
        <source>top</source>
        <translation>сверху</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="65"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="81"/>
        <source>center</source>
        <translation>по центру</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="65"/>
        <source>bottom</source>
        <translation>снизу</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="81"/>
        <source>left</source>
        <translation>слева</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="81"/>
        <source>right</source>
        <translation>справа</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="118"/>
        <source>Show notification at this position</source>
        <translation>Показывать уведомление в этом месте</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="137"/>
        <source>Distance from edge:</source>
        <translation>Отступ от края:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="148"/>
        <source>try to show native notification</source>
        <translation>пытаться показывать системное уведомление</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="72"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="134"/>
        <source>Interface variant</source>
        <translation>Вариант интерфейса</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="73"/>
        <source>The interface variant could not be saved for the next start.</source>
        <translation>Не удалось сохранить вариант интерфейса для следующего запуска.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="98"/>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="100"/>
        <source>Lumento has been translated into a number of different languages. Not all of the languages have a complete translation yet, and new translators are always needed. If you are willing and able to help, that would be greatly appreciated.</source>
        <translation>Lumento переведён на множество языков. Не все переводы ещё завершены, и новые переводчики всегда нужны. Если вы хотите и можете помочь, мы будем очень признательны.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="102"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="122"/>
        <source>Thank you to all who volunteered their time to help translate Lumento into other languages!</source>
        <translation>Спасибо всем, кто добровольно потратил своё время на перевод Lumento на другие языки!</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="104"/>
        <source>If you want to help with the translations, either by translating or by reviewing existing translations, head over to the translation page on Crowdin:</source>
        <translation>Если вы хотите помочь с переводом — переводить или проверять существующие переводы, — перейдите на страницу перевода в Crowdin:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="135"/>
        <source>Lumento provides two slightly different variants to its interface. The first one is a highly customized and customizable interface that has been part of Lumento since its beginning. The second one is an interface variant that is a little less customizable but instead integrated much better into the desktop environment. Both share a lot of underlying code and support most of the same features and the same support for file types. Which one to choose is mostly a matter of personal preference.</source>
        <translation>Lumento предлагает два немного разных варианта интерфейса. Первый — глубоко проработанный и гибко настраиваемый интерфейс, который есть в Lumento с самого начала. Второй настраивается чуть меньше, зато гораздо лучше встраивается в среду рабочего стола. Оба используют во многом общий код и поддерживают почти одинаковые функции и типы файлов. Выбор между ними — в основном дело вкуса.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="143"/>
        <source>Note: Any change here will take effect next time Lumento is started.</source>
        <translation>Примечание: изменения здесь вступят в силу при следующем запуске Lumento.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="151"/>
        <source>Switch to modern, more customizable interface</source>
        <translation>Перейти на современный, более настраиваемый интерфейс</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="161"/>
        <source>Switch to interface that integrates better into your desktop environment</source>
        <translation>Перейти на интерфейс, лучше встроенный в среду рабочего стола</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="167"/>
        <source>Type of File Dialog</source>
        <translation>Тип файлового диалога</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="168"/>
        <source>Lumento provides a custom dialog to browse the system for any file to open. It offers efficient generation of thumbnails for all file types supported by Lumento and various other helpful features. If a more traditional file dialog is desired (the same one that is used by most applications), then this can be configured here.</source>
        <translation>В Lumento есть собственный диалог для поиска файлов в системе. Он быстро создаёт миниатюры для всех типов файлов, поддерживаемых Lumento, и предлагает ряд других полезных функций. Если нужен более привычный файловый диалог (тот же, что в большинстве приложений), его можно выбрать здесь.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="174"/>
        <source>Use custom file dialog (recommended)</source>
        <translation>Собственный файловый диалог (рекомендуется)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="181"/>
        <source>Use native file dialog</source>
        <translation>Системный файловый диалог</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="239"/>
        <source>Disable all animations</source>
        <translation>Отключить все анимации</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="240"/>
        <source>Lumento animates all parts of its interface in small ways to support the user friendliness of the interface. If your system has only very limited resources it can be helpful to disable all animations in Lumento. Note that this setting trumps any area-specific animation settings.</source>
        <translation>Lumento слегка анимирует все части интерфейса, чтобы им было удобнее пользоваться. Если ресурсы системы очень ограничены, может помочь отключение всех анимаций в Lumento. Обратите внимание: этот параметр важнее любых настроек анимации для отдельных областей.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="246"/>
        <source>Disable ALL animations</source>
        <translation>Отключить ВСЕ анимации</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="15"/>
        <source>Settings manager</source>
        <translation>Менеджер настроек</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="18"/>
        <source>Slideshow setup</source>
        <translation>Настройка слайд-шоу</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="19"/>
        <source>Slideshow controls</source>
        <translation>Управление слайд-шоу</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="20"/>
        <source>Rename file</source>
        <translation>Переименовать файл</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="21"/>
        <source>Delete file</source>
        <translation>Удалить файл</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="22"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="23"/>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="24"/>
        <source>Advanced image sort</source>
        <translation>Расширенная сортировка изображений</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="25"/>
        <source>Streaming (Chromecast)</source>
        <translation>Трансляция (Chromecast)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="27"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="50"/>
        <source>Find in current directory</source>
        <translation>Поиск в текущей папке</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="95"/>
        <source>Pop-out settings not saved</source>
        <translation>Настройки открепления не сохранены</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="96"/>
        <source>These could not be stored: %1</source>
        <translation>Не удалось сохранить: %1</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="109"/>
        <source>Almost all of the elements for displaying information or performing actions can either be shown integrated into the main window or shown popped out in their own window. Most of them can also be popped out/in through a small button at the top left corner of each elements.</source>
        <translation>Почти все элементы для показа сведений или выполнения действий можно показывать либо встроенными в главное окно, либо откреплёнными в отдельном окне. Большинство из них можно открепить/прикрепить небольшой кнопкой в левом верхнем углу элемента.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="125"/>
        <source>Filter popouts</source>
        <translation>Фильтр откреплённых окон</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="260"/>
        <source>Non-modal popouts</source>
        <translation>Немодальные окна</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="261"/>
        <source>All popouts by default are modal windows. That means that they block the main interface until they are closed again. Some popouts can be switched to a non-modal behavior, allowing them to stay open while using the main interface.</source>
        <translation>Все откреплённые окна по умолчанию модальные. Это значит, что они блокируют основной интерфейс, пока их не закроют. Некоторые из них можно сделать немодальными, чтобы они оставались открытыми во время работы с основным интерфейсом.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="262"/>
        <source>Please note: If a popout is set to be non-modal then it will not be able to receive any shortcut commands anymore.</source>
        <translation>Обратите внимание: немодальное окно больше не сможет получать команды по сочетаниям клавиш.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="269"/>
        <source>make file dialog non-modal</source>
        <translation>сделать файловый диалог немодальным</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="276"/>
        <source>make map explorer non-modal</source>
        <translation>сделать обозреватель карты немодальным</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="283"/>
        <source>make settings manager non-modal</source>
        <translation>сделать менеджер настроек немодальным</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="298"/>
        <source>Pop out when window is small</source>
        <translation>Открепление при маленьком окне</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="299"/>
        <source>Some elements might not be as usable or function well when the window is too small. Thus it is possible to force such elements to be popped out automatically whenever the application window is too small.</source>
        <translation>Некоторые элементы неудобны или плохо работают, когда окно слишком маленькое. Поэтому можно автоматически откреплять такие элементы, если окно программы слишком мало.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="306"/>
        <source>pop out when application window is small</source>
        <translation>откреплять, если окно программы маленькое</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="14"/>
        <source>counter</source>
        <translation>счётчик</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="15"/>
        <source>filename</source>
        <translation>имя файла</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="16"/>
        <source>filepath</source>
        <translation>путь к файлу</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="17"/>
        <source>resolution</source>
        <translation>разрешение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="18"/>
        <source>zoom</source>
        <translation>масштаб</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="20"/>
        <source>filesize</source>
        <translation>размер файла</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="21"/>
        <source>color profile</source>
        <translation>цветовой профиль</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="22"/>
        <source>star rating</source>
        <translation>оценка</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="109"/>
        <source>Status info</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="111"/>
        <source>The status information refers to the set of information shown in the top left corner of the screen. This typically includes the filename of the currently viewed image and information like the zoom level, rotation angle, etc. The exact set of information and their order can be adjusted as desired.</source>
        <translation>Строка состояния — это набор сведений в левом верхнем углу экрана. Обычно это имя файла просматриваемого изображения и такие сведения, как масштаб, угол поворота и т. д. Состав сведений и их порядок можно настроить по желанию.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="122"/>
        <source>show status information</source>
        <translation>показывать строку состояния</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="162"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="284"/>
        <source>add</source>
        <translation>добавить</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="173"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="75"/>
        <source>Font size:</source>
        <translation>Размер шрифта:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="194"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="334"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="292"/>
        <source>Visibility</source>
        <translation>Видимость</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="195"/>
        <source>The status info can either be shown at all times, or it can be hidden automatically based on different criteria. It can either be hidden unless the mouse cursor is near the top edge of the screen or until the mouse cursor is moved anywhere. After a specified timeout it will then hide again. In addition to these criteria, it can also be shown shortly whenever the image changes.</source>
        <translation>Строку состояния можно показывать всегда или скрывать автоматически по разным условиям: она может быть скрыта, пока курсор мыши не окажется у верхнего края экрана или пока курсор не сдвинется. По истечении заданного времени она снова скрывается. Кроме того, её можно ненадолго показывать при каждой смене изображения.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="213"/>
        <source>also show when image changes</source>
        <translation>также показывать при смене изображения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="244"/>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="245"/>
        <source>The status info is typically shown along the top left corner of the window. If preferred, it is also possible to show it centered along the top edge or in the top right corner.</source>
        <translation>Обычно строка состояния показывается в левом верхнем углу окна. При желании её можно показывать по центру вдоль верхнего края или в правом верхнем углу.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="267"/>
        <source>Window management</source>
        <translation>Управление окном</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="268"/>
        <source>By default it is possible to drag the status info around as desired. However, it is also possible to use the status info for managing the window itself. When enabled, dragging the status info will drag the window around, and double clicking the status info will toggle the maximized status of the window.</source>
        <translation>По умолчанию строку состояния можно перетаскивать куда угодно. Но её можно использовать и для управления самим окном. Если параметр включён, перетаскивание строки состояния перемещает окно, а двойной щелчок по ней разворачивает или восстанавливает окно.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="275"/>
        <source>manage window through status info</source>
        <translation>управлять окном через строку состояния</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceTileStrip.qml" line="173"/>
        <source>remove</source>
        <translation>убрать</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="16"/>
        <source>previous image</source>
        <translation>предыдущее изображение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="17"/>
        <source>next image</source>
        <translation>следующее изображение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="18"/>
        <source>main menu</source>
        <translation>главное меню</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="19"/>
        <source>keep window on top</source>
        <translation>поверх других окон</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="20"/>
        <source>toggle fullscreen</source>
        <translation>полноэкранный режим</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="21"/>
        <source>minimize window</source>
        <translation>свернуть окно</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="22"/>
        <source>maximize window</source>
        <translation>развернуть окно</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="161"/>
        <source>only in fullscreen</source>
        <translation>только в полноэкранном режиме</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="172"/>
        <source>only when windowed</source>
        <translation>только в оконном режиме</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="184"/>
        <source>above everything else</source>
        <translation>поверх всего остального</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="193"/>
        <source>Lumento can show various integrated window buttons in the top right corner of the window. In addition to all standard window buttons several custom buttons are available, for instance navigation buttons for the current folder. Here the buttons can be arranged in any order. A context menu for each entry offers options to only show a button in fullscreen or when windowed, or to keep it above any other window.</source>
        <translation>Lumento может показывать в правом верхнем углу окна встроенные кнопки окна. Помимо всех стандартных кнопок окна доступны дополнительные, например кнопки навигации по текущей папке. Здесь кнопки можно расположить в любом порядке. В контекстном меню каждого пункта можно выбрать показ кнопки только в полноэкранном или только в оконном режиме, либо поверх всех остальных окон.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="200"/>
        <source>enable integrated window buttons</source>
        <translation>включить встроенные кнопки окна</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="263"/>
        <source>(a right click on an entry shows more options)</source>
        <translation>(правый щелчок по пункту открывает дополнительные параметры)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="303"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="376"/>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="317"/>
        <source>Color scheme of buttons follows accent color</source>
        <translation>Цветовая схема кнопок следует цвету акцента</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="51"/>
        <source>Fullscreen or window mode</source>
        <translation>Полноэкранный или оконный режим</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="53"/>
        <source>There are two main states that the application window can be in. It can either be in fullscreen mode or in window mode. In fullscreen mode, Lumento will act more like a floating layer that allows you to quickly look at images. In window mode, Lumento can be used in combination with other applications. When in window mode, it can also be set to always be above any other windows, and to remember the window geometry in between sessions.</source>
        <translation>Окно программы может находиться в одном из двух основных состояний: в полноэкранном или в оконном режиме. В полноэкранном режиме Lumento работает скорее как плавающий слой для быстрого просмотра изображений. В оконном режиме Lumento можно использовать вместе с другими приложениями. В оконном режиме окно также можно держать поверх всех остальных окон и запоминать его размер и положение между сеансами.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="62"/>
        <source>fullscreen mode</source>
        <translation>полноэкранный режим</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="68"/>
        <source>window mode</source>
        <translation>оконный режим</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="90"/>
        <source>keep above other windows</source>
        <translation>поверх других окон</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="97"/>
        <source>remember its geometry </source>
        <translation>запоминать размер и положение </translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="104"/>
        <source>enable window decoration</source>
        <translation>включить оформление окна</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="47"/>
        <source>%n seconds remaining!</source>
        <translation>
            <numerusform>Осталась %n секунда!</numerusform>
            <numerusform>Осталось %n секунды!</numerusform>
            <numerusform>Осталось %n секунд!</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="57"/>
        <source>Reset cancelled</source>
        <translation>Сброс отменён</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="58"/>
        <source>The current configuration could not be saved as a backup in the folder &quot;backups&quot; of the configuration folder, so nothing was reset.</source>
        <translation>Не удалось сохранить резервную копию текущей конфигурации в папке «backups» папки конфигурации, поэтому ничего не было сброшено.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="67"/>
        <source>Reset done</source>
        <translation>Сброс выполнен</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="68"/>
        <source>A backup of the previous configuration was saved as %1</source>
        <translation>Резервная копия прежней конфигурации сохранена как %1</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="92"/>
        <source>Configuration exported</source>
        <translation>Конфигурация экспортирована</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="93"/>
        <source>The configuration was saved as %1</source>
        <translation>Конфигурация сохранена как %1</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="95"/>
        <source>Export failed</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="96"/>
        <source>The configuration could not be exported.</source>
        <translation>Не удалось экспортировать конфигурацию.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="106"/>
        <source>Restart required</source>
        <translation>Требуется перезапуск</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="107"/>
        <source>The backup file passed a validation check. Lumento needs to be restarted for the import to complete.</source>
        <translation>Файл резервной копии прошёл проверку. Чтобы завершить импорт, перезапустите Lumento.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="110"/>
        <source>Import failed</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="110"/>
        <source>The configuration could not be imported.</source>
        <translation>Не удалось импортировать конфигурацию.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="126"/>
        <source>Reset Lumento</source>
        <translation>Сброс Lumento</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="128"/>
        <source>Here the various configurations of Lumento can be reset to their defaults. Once you select one of the below categories you have a total of 5 seconds to cancel the action. After the 5 seconds are up the respective defaults will be set. This cannot be undone.</source>
        <translation>Здесь можно сбросить различные настройки Lumento к значениям по умолчанию. После выбора одной из категорий ниже у вас будет 5 секунд, чтобы отменить действие. По истечении 5 секунд будут установлены соответствующие значения по умолчанию. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="27"/>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="136"/>
        <source>reset settings</source>
        <translation>сбросить настройки</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="27"/>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="145"/>
        <source>reset shortcuts</source>
        <translation>сбросить сочетания клавиш</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="28"/>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="154"/>
        <source>reset enabled file formats</source>
        <translation>сбросить включённые форматы файлов</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="193"/>
        <source>You can still cancel this action.</source>
        <translation>Это действие ещё можно отменить.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="213"/>
        <source>Export/Import configuration</source>
        <translation>Экспорт/импорт конфигурации</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="214"/>
        <source>Here you can create a backup of the configuration for backup or for moving it to another install of Lumento. You can import a local backup below. After importing a backup file Lumento will automatically close as it will need to be restarted for the changes to take effect.</source>
        <translation>Здесь можно создать резервную копию конфигурации — для сохранности или для переноса в другую установку Lumento. Ниже можно импортировать локальную резервную копию. После импорта Lumento автоматически закроется, так как для применения изменений нужен перезапуск.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="221"/>
        <source>export configuration</source>
        <translation>экспортировать конфигурацию</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="229"/>
        <source>import configuration</source>
        <translation>импортировать конфигурацию</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="104"/>
        <source>Single instance</source>
        <translation>Один экземпляр</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="106"/>
        <source>Lumento can either run in single-instance mode or allow multiple instances to run at the same time. The former has the advantage that it is possible to interact with a running instance of Lumento through the command line (in fact, this is a requirement for that to work). The latter allows, for example, for the comparison of multiple images side by side.</source>
        <translation>Lumento может работать в режиме одного экземпляра или разрешать одновременный запуск нескольких. Преимущество первого — возможность управлять запущенным экземпляром Lumento из командной строки (это обязательное условие для такого управления). Второй позволяет, например, сравнивать несколько изображений рядом.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="116"/>
        <source>run a single instance only</source>
        <translation>запускать только один экземпляр</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="124"/>
        <source>allow multiple instances</source>
        <translation>разрешить несколько экземпляров</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="140"/>
        <source>Session restoring</source>
        <translation>Восстановление сеанса</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="141"/>
        <source>When no image or folder is passed on to Lumento, it can either restore the previous session or prompt for a new file from some location.</source>
        <translation>Если Lumento не передано изображение или папка, он может восстановить предыдущий сеанс или предложить выбрать новый файл.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="151"/>
        <source>start with blank session</source>
        <translation>начинать с пустого сеанса</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="159"/>
        <source>restore previous session</source>
        <translation>восстанавливать предыдущий сеанс</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="175"/>
        <source>Default location for browsing the system</source>
        <translation>Начальная папка для обзора</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="176"/>
        <source>When prompting for a new file at startup, Lumento can do one of three things: It can reopen the folder from wherever you left off last time, it can show you the files in your home folder, or it can show you everything from a custom location.</source>
        <translation>Предлагая при запуске выбрать новый файл, Lumento может сделать одно из трёх: снова открыть папку, на которой вы остановились в прошлый раз, показать файлы в домашней папке или показать содержимое указанного расположения.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="186"/>
        <source>reopen previous location</source>
        <translation>открывать предыдущее расположение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="194"/>
        <source>start in home folder</source>
        <translation>начинать с домашней папки</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="204"/>
        <source>start in custom location</source>
        <translation>начинать с указанного расположения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="215"/>
        <source>Click to select location</source>
        <translation>Щёлкните, чтобы выбрать расположение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="233"/>
        <source>Remember changes</source>
        <translation>Запоминание изменений</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="234"/>
        <source>Once an image has been loaded it can be manipulated freely by zooming, rotating, or mirroring the image. Once another image is loaded any such changes are forgotten. If preferred, it is possible for Lumento to remember any such manipulations per session. Note that once Lumento is closed these changes will be forgotten in any case.</source>
        <translation>Загруженное изображение можно свободно изменять: масштабировать, поворачивать, отражать. При загрузке другого изображения эти изменения забываются. При желании Lumento может запоминать такие изменения в течение сеанса. Обратите внимание: после закрытия Lumento эти изменения в любом случае забываются.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="235"/>
        <source>In addition to on an per-image basis, Lumento can also keep the same changes across different images. If enabled and possible, the next image is loaded with the same scaling, rotation, and mirroring as the image before.</source>
        <translation>Помимо запоминания для каждого изображения, Lumento может сохранять одни и те же изменения при переходе между изображениями. Если параметр включён и это возможно, следующее изображение загружается с тем же масштабом, поворотом и отражением, что и предыдущее.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="245"/>
        <source>forget changes when other image loaded</source>
        <translation>забывать изменения при загрузке другого изображения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="253"/>
        <source>remember changes per session</source>
        <translation>запоминать изменения в течение сеанса</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="263"/>
        <source>preserve across images:</source>
        <translation>сохранять при переходе между изображениями:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="277"/>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="284"/>
        <source>Mirror</source>
        <translation>Отражение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="51"/>
        <source>Tray Icon</source>
        <translation>Значок в трее</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="53"/>
        <source>Lumento can show a small icon in the system tray. The tray icon provides additional ways to control and interact with the application. It is also possible to hide Lumento to the system tray instead of closing. By default a colored version of the tray icon is used, but it is also possible to use a monochrome version.</source>
        <translation>Lumento может показывать небольшой значок в системном лотке. Он даёт дополнительные способы управлять программой. Также можно скрывать Lumento в системный лоток вместо закрытия. По умолчанию используется цветной значок, но можно выбрать монохромный.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="62"/>
        <source>Show tray icon</source>
        <translation>Показывать значок в трее</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="70"/>
        <source>monochrome icon</source>
        <translation>монохромный значок</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="78"/>
        <source>hide to tray icon instead of closing</source>
        <translation>скрывать в трей вместо закрытия</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="95"/>
        <source>Reset when hiding</source>
        <translation>Сброс при скрытии</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="96"/>
        <source>When hiding Lumento in the system tray, it is possible to reset Lumento to its initial state, thus freeing most of the memory tied up by caching. Note that this will also unload any loaded folder and image.</source>
        <translation>При скрытии Lumento в системный лоток можно сбрасывать Lumento в исходное состояние, освобождая бо́льшую часть памяти, занятой кэшем. Обратите внимание: при этом также выгружаются загруженные папка и изображение.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="103"/>
        <source>reset session when hiding</source>
        <translation>сбрасывать сеанс при скрытии</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="146"/>
        <source>These settings can also be adjusted from within the file dialog.</source>
        <translation>Эти параметры можно также настроить в самом файловом диалоге.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="194"/>
        <source>Layout</source>
        <translation>Макет</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="195"/>
        <source>The files can be shown either as grid with an emphasis on the thumbnails, or as list with an emphasis on getting a clear overview.</source>
        <translation>Файлы можно показывать сеткой с акцентом на миниатюрах или списком для наглядного обзора.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="201"/>
        <source>grid view</source>
        <translation>сетка</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="207"/>
        <source>list view</source>
        <translation>список</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="213"/>
        <source>masonry view</source>
        <translation>плитка</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="225"/>
        <source>Hidden files</source>
        <translation>Скрытые файлы</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="226"/>
        <source>Hidden files and folders are by default not included in the list of files.</source>
        <translation>По умолчанию скрытые файлы и папки не показываются в списке файлов.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="231"/>
        <source>Show hidden files/folders</source>
        <translation>Показывать скрытые файлы/папки</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="239"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="102"/>
        <source>Tooltip</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="240"/>
        <source>When moving the mouse cursor over an entry, a tooltip with a larger preview and more information about the file or folder can be shown.</source>
        <translation>При наведении курсора мыши на элемент может показываться подсказка с увеличенным предпросмотром и дополнительными сведениями о файле или папке.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="245"/>
        <source>Show tooltip with details</source>
        <translation>Показывать подсказку со сведениями</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="253"/>
        <source>Single clicks</source>
        <translation>Одиночный щелчок</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="254"/>
        <source>By default the behavior of single clicks follows the standard behavior on Linux, where a single click opens a file or folder. Enabling this setting results in single clicks only selecting files and folders with double clicks required to actually open them.</source>
        <translation>По умолчанию одиночный щелчок работает как принято в Linux: открывает файл или папку. Если включить этот параметр, одиночный щелчок будет только выбирать файлы и папки, а открывать их нужно будет двойным щелчком.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="260"/>
        <source>Open with single click</source>
        <translation>Открывать одним щелчком</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="266"/>
        <source>Select with single click, open with double click</source>
        <translation>Выбирать одним щелчком, открывать двойным</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="279"/>
        <source>Selection</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="280"/>
        <source>Usually, once a folder is navigated away from any selection is lost. However, it is possible to remember the file/folder selection for each folder and have it recalled next time the folder is loaded.</source>
        <translation>Обычно при переходе из папки выбор теряется. Но можно запоминать выбранные файлы/папки для каждой папки и восстанавливать выбор при следующей загрузке папки.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="285"/>
        <source>Remember selection for each folder</source>
        <translation>Запоминать выбор для каждой папки</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="293"/>
        <source>Sections</source>
        <translation>Разделы</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="294"/>
        <source>In the left column there are two sections that can be shown. The bookmarks are a combination of some standard locations on any computer and a customizable list of your own bookmarks. The devices are a list of storage devices found on your system.</source>
        <translation>В левой колонке можно показывать два раздела. Закладки — это сочетание стандартных расположений, имеющихся на любом компьютере, и настраиваемого списка ваших закладок. Устройства — это список устройств хранения, найденных в системе.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="299"/>
        <source>Show bookmarks</source>
        <translation>Показывать закладки</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="305"/>
        <source>Show devices</source>
        <translation>Показывать устройства</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="314"/>
        <source>Include temporary devices</source>
        <translation>Включая временные устройства</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="322"/>
        <source>Drag and drop</source>
        <translation>Перетаскивание</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="323"/>
        <source>There are two different drag-and-drop actions that exist in the file dialog. 1) It is possible to drag folders from either the list or icon view (or both) and drop them on the bookmarks. And 2) it is possible to reorder the bookmarks through drag-and-drop.</source>
        <translation>В файловом диалоге есть два вида перетаскивания. 1) Папки можно перетаскивать из списка или из сетки (или из обоих) на закладки. 2) Закладки можно упорядочивать перетаскиванием.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="328"/>
        <source>Enable drag-and-drop for grid view</source>
        <translation>Перетаскивание в сетке</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="334"/>
        <source>Enable drag-and-drop for list view</source>
        <translation>Перетаскивание в списке</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="340"/>
        <source>Enable drag-and-drop for masonry view</source>
        <translation>Перетаскивание в плитке</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="346"/>
        <source>Enable drag-and-drop for bookmarks</source>
        <translation>Перетаскивание для закладок</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="355"/>
        <source>For all files Lumento can either show an icon corresponding to its file type or a small thumbnail preview. The thumbnail can either be shown fitted into the available space or cropped to fill out the full space.</source>
        <translation>Для всех файлов Lumento может показывать значок, соответствующий типу файла, или небольшую миниатюру. Миниатюру можно вписывать в доступное место или обрезать, чтобы она заполняла его целиком.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="360"/>
        <source>Show thumbnails</source>
        <translation>Показывать миниатюры</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="367"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="509"/>
        <source>Scale and crop thumbnails</source>
        <translation>Масштабировать и обрезать миниатюры</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="383"/>
        <source>independent size</source>
        <translation>отдельный размер</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="392"/>
        <source>follow global thumbnail size</source>
        <translation>как общий размер миниатюр</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="425"/>
        <source>Padding</source>
        <translation>Отступы</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="426"/>
        <source>The empty space between the different thumbnails.</source>
        <translation>Пустое пространство между миниатюрами.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="443"/>
        <source>Filename labels</source>
        <translation>Подписи с именами файлов</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="444"/>
        <source>Whether to show labels with filenames on top of the thumbnails. Labels for folders are always shown</source>
        <translation>Показывать ли поверх миниатюр подписи с именами файлов. Подписи папок показываются всегда</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="449"/>
        <source>filename labels in grid view</source>
        <translation>подписи с именами в сетке</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="455"/>
        <source>filename labels in masonry view</source>
        <translation>подписи с именами в плитке</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="463"/>
        <source>Folder thumbnails</source>
        <translation>Миниатюры папок</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="464"/>
        <source>When hovering over a folder Lumento can give a preview of that folder by iterating through thumbnails of its content. Additionally, the timeout before changing the thumbnail and whether to loop around can be adjusted. Enabling the auto load setting preloads the first thumbnail when the parent folder is opened.</source>
        <translation>При наведении на папку Lumento может показывать её предпросмотр, перебирая миниатюры содержимого. Кроме того, можно настроить интервал смены миниатюры и повтор по кругу. Автозагрузка заранее загружает первую миниатюру при открытии родительской папки.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="469"/>
        <source>Enable folder thumbnails</source>
        <translation>Включить миниатюры папок</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="478"/>
        <source>Loop through content</source>
        <translation>Перебирать содержимое по кругу</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="490"/>
        <source>Timeout:</source>
        <translation>Интервал:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="503"/>
        <source>Auto-load first thumbnail</source>
        <translation>Автозагрузка первой миниатюры</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="522"/>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="523"/>
        <source>The preview refers to the larger preview of a file shown behind the list of all files and folders. Various properties of that preview can be adjusted.</source>
        <translation>Предпросмотр — это крупное изображение файла, показываемое за списком всех файлов и папок. Ряд его свойств можно настроить.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="528"/>
        <source>Show preview</source>
        <translation>Показывать предпросмотр</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="543"/>
        <source>color intensity:</source>
        <translation>насыщенность цвета:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="554"/>
        <source>Blur the preview</source>
        <translation>Размывать предпросмотр</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="560"/>
        <source>Mute its colors</source>
        <translation>Приглушать цвета</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="566"/>
        <source>Higher resolution</source>
        <translation>Высокое разрешение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="572"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="114"/>
        <source>Scale and crop</source>
        <translation>Масштабировать и обрезать</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="52"/>
        <source>Map tiles</source>
        <translation>Фрагменты карты</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="54"/>
        <source>The map explorer draws the tiles of one tile server. Its address begins with http:// or https:// and holds %z, %x and %y, which stand for the zoom level and the column and row of a tile, for example https://tile.openstreetmap.org/%z/%x/%y.png. Tiles are kept on disk and drawn from there when the server cannot be reached.</source>
        <translation>Обозреватель карты отображает фрагменты с одного сервера. Его адрес начинается с http:// или https:// и содержит %z, %x и %y, обозначающие масштаб, а также столбец и строку фрагмента, например https://tile.openstreetmap.org/%z/%x/%y.png. Фрагменты хранятся на диске и берутся оттуда, если сервер недоступен.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="57"/>
        <source>Tile server address:</source>
        <translation>Адрес сервера фрагментов:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="72"/>
        <source>The map cannot use this address: it needs http:// or https://, a host, and %z, %x and %y.</source>
        <translation>Карта не может использовать этот адрес: нужны http:// или https://, имя хоста и %z, %x и %y.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="75"/>
        <source>Attribution shown on the map:</source>
        <translation>Атрибуция на карте:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="126"/>
        <source>These settings can also be adjusted when setting up a slideshow.</source>
        <translation>Эти параметры можно также настроить при настройке слайд-шоу.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="130"/>
        <source>Animation</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="132"/>
        <source>The animation for switching images can be customized for slideshows.</source>
        <translation>Анимацию смены изображений для слайд-шоу можно настроить отдельно.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="137"/>
        <source>Enable animations</source>
        <translation>Включить анимацию</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="198"/>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="199"/>
        <source>This determines how long Lumento waits before switching to the next image in the list.</source>
        <translation>Определяет, сколько Lumento ждёт перед переходом к следующему изображению списка.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="205"/>
        <source>interval:</source>
        <translation>интервал:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="220"/>
        <source>When the end of the image list has been reached Lumento can go to the first image and keep going.</source>
        <translation>Дойдя до конца списка изображений, Lumento может перейти к первому изображению и продолжить.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="225"/>
        <source>loop</source>
        <translation>по кругу</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="236"/>
        <source>Shuffle</source>
        <translation>Перемешивание</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="237"/>
        <source>The images can either be shown in their normal or a randomly shuffled order.</source>
        <translation>Изображения можно показывать в обычном или в случайном порядке.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="242"/>
        <source>shuffle</source>
        <translation>перемешать</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="253"/>
        <source>Status info and window buttons</source>
        <translation>Строка состояния и кнопки окна</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="254"/>
        <source>The status info and the window buttons can either remain visible or be hidden during slideshows.</source>
        <translation>Строка состояния и кнопки окна во время слайд-шоу могут оставаться видимыми или скрываться.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="259"/>
        <source>hide status info</source>
        <translation>скрыть строку состояния</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="265"/>
        <source>hide window buttons</source>
        <translation>скрыть кнопки окна</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="276"/>
        <source>Include subfolders</source>
        <translation>Вложенные папки</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="277"/>
        <source>When starting a slideshow Lumento can also include images in subfolders.</source>
        <translation>При запуске слайд-шоу Lumento может включать и изображения из вложенных папок.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="282"/>
        <source>include subfolders</source>
        <translation>включая вложенные папки</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="293"/>
        <source>Music files</source>
        <translation>Музыкальные файлы</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="294"/>
        <source>Lumento can play some background music while a slideshow is running. You can select an individual file or multiple files. Lumento will restart from the beginning once the end is reached. During videos the volume of the music can optionally be reduced.</source>
        <translation>Во время слайд-шоу Lumento может воспроизводить фоновую музыку. Можно выбрать один или несколько файлов. Дойдя до конца, Lumento начнёт сначала. Во время видео громкость музыки можно уменьшать.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="299"/>
        <source>enable music</source>
        <translation>включить музыку</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="386"/>
        <source>file not found</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDeleteSymbol.qml" line="9"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDeleteSymbol.qml" line="39"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="474"/>
        <source>Delete?</source>
        <translation>Удалить?</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="199"/>
        <source>Perform any mouse gesture or press any key combo</source>
        <translation>Выполните любой жест мыши или нажмите любое сочетание клавиш</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="211"/>
        <source>This key combination is reserved.</source>
        <translation>Это сочетание клавиш зарезервировано.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="212"/>
        <source>You can use it to reset Lumento to its default state.</source>
        <translation>С его помощью можно сбросить Lumento к состоянию по умолчанию.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="218"/>
        <source>The left button is used for moving the main image around.</source>
        <translation>Левая кнопка используется для перемещения основного изображения.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="219"/>
        <source>It can be used as part of a shortcut only when combined with modifier buttons (Alt, Ctrl, etc.).</source>
        <translation>В сочетаниях её можно использовать только вместе с клавишами-модификаторами (Alt, Ctrl и т. д.).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="310"/>
        <source>Old shortcut:</source>
        <translation>Прежнее сочетание:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateEntry.qml" line="66"/>
        <source>click and drag to reorder</source>
        <translation>перетащите, чтобы изменить порядок</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateRow.qml" line="94"/>
        <source>cycle through actions one by one</source>
        <translation>перебирать действия по очереди</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateRow.qml" line="108"/>
        <source>reset after:</source>
        <translation>сброс через:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateRow.qml" line="125"/>
        <source>run all actions at once</source>
        <translation>выполнять все действия сразу</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="102"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="115"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="186"/>
        <source>Shortcuts not saved</source>
        <translation>Сочетания клавиш не сохранены</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="103"/>
        <source>The order of the duplicate shortcuts could not be saved.</source>
        <translation>Не удалось сохранить порядок повторяющихся сочетаний.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="116"/>
        <source>Duplicate shortcuts</source>
        <translation>Повторяющиеся сочетания</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="117"/>
        <source>In Lumento, a key or mouse combination can be used for more than one shortcut action. In such a situation, Lumento by default loops through the actions one by one each time the shortcut is triggered. Alternatively, all shortcut actions can be executed at the same time each time the shortcut is triggered. That behavior, and the order of the shortcuts (drag-and-drop of the entries) can be configured here. If you want to edit the key or mouse combinations or the associated shortcut actions, you can do so by visiting the other tabs on the left.</source>
        <translation>В Lumento одно сочетание клавиш или кнопок мыши можно назначить нескольким действиям. В этом случае по умолчанию Lumento при каждом срабатывании сочетания выполняет действия по очереди. Вместо этого можно при каждом срабатывании выполнять все действия одновременно. Это поведение и порядок действий (перетаскиванием пунктов) настраиваются здесь. Чтобы изменить сами сочетания клавиш или кнопок мыши или связанные с ними действия, перейдите на другие вкладки слева.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="145"/>
        <source>no duplicate shortcuts found</source>
        <translation>повторяющихся сочетаний не найдено</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="61"/>
        <source>executable:</source>
        <translation>исполняемый файл:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="87"/>
        <source>additional flags:</source>
        <translation>доп. параметры:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="101"/>
        <source>quit after calling executable</source>
        <translation>выйти после запуска программы</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="114"/>
        <source>add shortcut</source>
        <translation>добавить сочетание</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="128"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="607"/>
        <source>no key combination set</source>
        <translation>сочетание клавиш не задано</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalChip.qml" line="38"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="431"/>
        <source>Click to change shortcut</source>
        <translation>Щёлкните, чтобы изменить сочетание</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="116"/>
        <source>The external shortcuts could not be saved.</source>
        <translation>Не удалось сохранить внешние команды.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="262"/>
        <source>External shortcuts</source>
        <translation>Внешние команды</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="263"/>
        <source>In addition to a wide range of built-in shortcut actions, any external application, command, or script can be used as shortcut action. Note that relative file paths are not supported, however, you can use the following placeholders:</source>
        <translation>Помимо множества встроенных действий, в качестве действия для сочетания клавиш можно использовать любое внешнее приложение, команду или скрипт. Относительные пути к файлам не поддерживаются, но можно использовать следующие подстановки:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="264"/>
        <source>filename including path</source>
        <translation>имя файла с путём</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="265"/>
        <source>filename without path</source>
        <translation>имя файла без пути</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="266"/>
        <source>directory containing file</source>
        <translation>папка, содержащая файл</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="267"/>
        <source>If you type out a path, make sure to escape spaces accordingly by prepending a backslash:</source>
        <translation>Если вы вводите путь вручную, экранируйте пробелы обратной косой чертой:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="268"/>
        <source>Please note: any external shortcut action that is not associated with any mouse or key combination will not be saved.</source>
        <translation>Обратите внимание: внешнее действие, которому не назначено сочетание клавиш или кнопок мыши, не будет сохранено.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="285"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="655"/>
        <source>This symbol indicates a key or mouse combination that is set for more than one shortcut action (for internal and external actions combined).</source>
        <translation>Этот значок обозначает сочетание клавиш или кнопок мыши, назначенное нескольким действиям (встроенным и внешним вместе).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="294"/>
        <source>add new external shortcut action</source>
        <translation>добавить внешнюю команду</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="323"/>
        <source>no external shortcuts set</source>
        <translation>внешние команды не заданы</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="41"/>
        <source>Escape key handling</source>
        <translation>Обработка клавиши Esc</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="43"/>
        <source>The Escape key can be used to cancel special actions or modes instead of any configured shortcut action. Here the behavior in certain specific situations can be configured.</source>
        <translation>Клавиша Esc может отменять особые действия или режимы вместо назначенного ей действия. Здесь можно настроить её поведение в некоторых ситуациях.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="50"/>
        <source>leave document viewer if inside</source>
        <translation>выходить из просмотра документа</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="58"/>
        <source>leave archive viewer if inside</source>
        <translation>выходить из просмотра архива</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="66"/>
        <source>hide barcodes if any visible</source>
        <translation>скрывать видимые штрихкоды</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="74"/>
        <source>remove filter if any set</source>
        <translation>снимать установленный фильтр</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="82"/>
        <source>leave photo sphere if any entered</source>
        <translation>выходить из открытой фотосферы</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="68"/>
        <source>Move image with mouse</source>
        <translation>Перемещение изображения мышью</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="70"/>
        <source>Lumento can use both the left button of the mouse and the mouse wheel to move the image around. In that case, however, these actions are not available for shortcuts anymore, except when combined with one or more modifier buttons (Alt, Ctrl, etc.).</source>
        <translation>Lumento может использовать левую кнопку мыши и колесо мыши для перемещения изображения. Но тогда эти действия больше не доступны для сочетаний, кроме как вместе с одной или несколькими клавишами-модификаторами (Alt, Ctrl и т. д.).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="77"/>
        <source>move image with left button</source>
        <translation>перемещать изображение левой кнопкой</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="85"/>
        <source>move image with mouse wheel</source>
        <translation>перемещать изображение колесом мыши</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="99"/>
        <source>Double click</source>
        <translation>Двойной щелчок</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="100"/>
        <source>A double click is defined as two clicks in quick succession. This means that Lumento will have to wait a certain amount of time to see if there is a second click before acting on a single click. Thus, the threshold (specified in milliseconds) for detecting double clicks should be as small as possible while still allowing for reliable detection of double clicks. Setting this value to zero disables double clicks and treats them as two distinct single clicks.</source>
        <translation>Двойной щелчок — это два щелчка, быстро следующих один за другим. Поэтому Lumento приходится немного ждать второго щелчка, прежде чем обработать одиночный. Порог распознавания двойного щелчка (в миллисекундах) должен быть как можно меньше, но достаточным для надёжного распознавания. Значение 0 отключает двойные щелчки: они обрабатываются как два отдельных одиночных.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="107"/>
        <source>threshold:</source>
        <translation>порог:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="123"/>
        <source>Mouse Wheel</source>
        <translation>Колесо мыши</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="124"/>
        <source>The speed of scrolling is determined by a variety of factors. A touchpad typically allows for near pixel-perfect movements, whereas physical mice typically move the wheel in fixed steps. With certain hardware this can result in the physical mouse wheel to register a slow scrolling speed. Thus, the speed of scrolling with a mouse wheel can be scaled up here. Note that this setting does not affect the zoom speed!</source>
        <translation>Скорость прокрутки зависит от многих факторов. Сенсорная панель обычно позволяет перемещаться почти попиксельно, а колесо обычной мыши поворачивается фиксированными шагами. На некоторых устройствах из-за этого прокрутка колесом мыши оказывается медленной. Поэтому здесь скорость прокрутки колесом можно увеличить. Обратите внимание: этот параметр не влияет на скорость масштабирования!</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="131"/>
        <source>Increase scroll speed</source>
        <translation>Увеличить скорость прокрутки</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="140"/>
        <source>Scaling factor</source>
        <translation>Коэффициент</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="163"/>
        <source>On certain hardware, moving the mouse wheel by a single click can trigger multiple distinct mouse wheel events. Here a repeat delay can be set, which makes sure that any shortcut using mouse wheels is only triggered once until the configured delay has passed. Setting this to a value of 0 disabled this check altogether.</source>
        <translation>На некоторых устройствах один щелчок колеса мыши может вызывать несколько отдельных событий прокрутки. Здесь можно задать задержку повтора: сочетание с колесом мыши срабатывает только один раз, пока не пройдёт заданная задержка. Значение 0 полностью отключает эту проверку.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="171"/>
        <source>Repeat delay</source>
        <translation>Задержка повтора</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="189"/>
        <source>Hide mouse cursor</source>
        <translation>Скрытие курсора мыши</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="190"/>
        <source>Whenever an image is viewed and mouse cursor rests on the image it is possible to hide the mouse cursor after a set timeout. This way the cursor does not get in the way of actually viewing an image.</source>
        <translation>Когда курсор мыши находится над просматриваемым изображением, его можно скрывать по истечении заданного времени, чтобы он не мешал просмотру.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="197"/>
        <source>hide cursor after timeout</source>
        <translation>скрывать курсор по истечении времени</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="18"/>
        <source>Viewing Images</source>
        <translation>Просмотр изображений</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="19"/>
        <source>Current File</source>
        <translation>Текущий файл</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="20"/>
        <source>Current Folder</source>
        <translation>Текущая папка</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="28"/>
        <source>Next image</source>
        <translation>Следующее изображение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="29"/>
        <source>Previous image</source>
        <translation>Предыдущее изображение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="30"/>
        <source>Go to first image</source>
        <translation>К первому изображению</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="31"/>
        <source>Go to last image</source>
        <translation>К последнему изображению</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="32"/>
        <source>Next archive or document</source>
        <translation>Следующий архив или документ</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="33"/>
        <source>Previous archive or document</source>
        <translation>Предыдущий архив или документ</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="34"/>
        <source>Next sibling file</source>
        <translation>Следующий соседний файл</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="35"/>
        <source>Previous sibling file</source>
        <translation>Предыдущий соседний файл</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="36"/>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="37"/>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="38"/>
        <source>Zoom to Actual Size (toggle)</source>
        <translation>Реальный размер (вкл./выкл.)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="39"/>
        <source>Specify desired zoom level</source>
        <translation>Задать нужный масштаб</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="40"/>
        <source>Zoom to Fit Window (toggle)</source>
        <translation>По размеру окна (вкл./выкл.)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="41"/>
        <source>Reset Zoom</source>
        <translation>Сбросить масштаб</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="42"/>
        <source>Rotate Right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="43"/>
        <source>Rotate Left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="44"/>
        <source>Reset Rotation</source>
        <translation>Сбросить поворот</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="45"/>
        <source>Mirror Horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="46"/>
        <source>Mirror Vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="47"/>
        <source>Reset Mirror</source>
        <translation>Сбросить отражение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="48"/>
        <source>Load a random image</source>
        <translation>Загрузить случайное изображение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="49"/>
        <source>Hide/Show face tags (stored in metadata)</source>
        <translation>Скрыть/показать метки лиц (из метаданных)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="51"/>
        <source>Find next</source>
        <translation>Найти далее</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="52"/>
        <source>Load image at actual size by default (toggle)</source>
        <translation>Загружать изображение в реальном размере (вкл./выкл.)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="53"/>
        <source>Stream content to Chromecast device</source>
        <translation>Транслировать на устройство Chromecast</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="54"/>
        <source>Flick view left</source>
        <translation>Пролистнуть вид влево</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="55"/>
        <source>Flick view right</source>
        <translation>Пролистнуть вид вправо</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="56"/>
        <source>Flick view up</source>
        <translation>Пролистнуть вид вверх</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="57"/>
        <source>Flick view down</source>
        <translation>Пролистнуть вид вниз</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="58"/>
        <source>Move view left</source>
        <translation>Сдвинуть вид влево</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="59"/>
        <source>Move view right</source>
        <translation>Сдвинуть вид вправо</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="60"/>
        <source>Move view up</source>
        <translation>Сдвинуть вид вверх</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="61"/>
        <source>Move view down</source>
        <translation>Сдвинуть вид вниз</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="62"/>
        <source>Go to left edge of image</source>
        <translation>К левому краю изображения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="63"/>
        <source>Go to right edge of image</source>
        <translation>К правому краю изображения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="64"/>
        <source>Go to top edge of image</source>
        <translation>К верхнему краю изображения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="65"/>
        <source>Go to bottom edge of image</source>
        <translation>К нижнему краю изображения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="66"/>
        <source>Remove star rating of image</source>
        <translation>Убрать оценку изображения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="67"/>
        <source>Set rating of image to 1 star</source>
        <translation>Оценить изображение в 1 звезду</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="68"/>
        <source>Set rating of image to 2 stars</source>
        <translation>Оценить изображение в 2 звезды</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="69"/>
        <source>Set rating of image to 3 stars</source>
        <translation>Оценить изображение в 3 звезды</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="70"/>
        <source>Set rating of image to 4 stars</source>
        <translation>Оценить изображение в 4 звезды</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="71"/>
        <source>Set rating of image to 5 stars</source>
        <translation>Оценить изображение в 5 звёзд</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="73"/>
        <source>Enter viewer mode</source>
        <translation>Войти в режим просмотра</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="74"/>
        <source>Rename File</source>
        <translation>Переименовать файл</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="75"/>
        <source>Delete File</source>
        <translation>Удалить файл</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="76"/>
        <source>Delete File permanently (without confirmation)</source>
        <translation>Удалить файл безвозвратно (без подтверждения)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="77"/>
        <source>Move file to trash (without confirmation)</source>
        <translation>Переместить файл в корзину (без подтверждения)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="78"/>
        <source>Restore file from trash</source>
        <translation>Восстановить файл из корзины</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="79"/>
        <source>Copy File to a New Location</source>
        <translation>Копировать файл в другое место</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="80"/>
        <source>Move File to a New Location</source>
        <translation>Переместить файл в другое место</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="81"/>
        <source>Copy Image to Clipboard</source>
        <translation>Копировать изображение в буфер обмена</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="82"/>
        <source>Save image in another format</source>
        <translation>Сохранить изображение в другом формате</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="83"/>
        <source>Print current photo</source>
        <translation>Печать текущего фото</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="84"/>
        <source>Play/Pause animation/video</source>
        <translation>Воспроизвести/приостановить анимацию/видео</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="85"/>
        <source>Go ahead 5 seconds in video</source>
        <translation>Перемотать видео на 5 секунд вперёд</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="86"/>
        <source>Go back 5 seconds in video</source>
        <translation>Перемотать видео на 5 секунд назад</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="87"/>
        <source>Start tagging faces</source>
        <translation>Начать отметку лиц</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="88"/>
        <source>Enter photo sphere</source>
        <translation>Войти в фотосферу</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="89"/>
        <source>Detect QR and barcodes</source>
        <translation>Найти QR-коды и штрихкоды</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="90"/>
        <source>Crop image</source>
        <translation>Обрезать изображение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="92"/>
        <source>Open file (browse images)</source>
        <translation>Открыть файл (обзор изображений)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="93"/>
        <source>Show map explorer</source>
        <translation>Показать обозреватель карты</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="94"/>
        <source>Filter images in folder</source>
        <translation>Фильтр изображений в папке</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="95"/>
        <source>Advanced image sort (Setup)</source>
        <translation>Расширенная сортировка (настройка)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="96"/>
        <source>Advanced image sort (Quickstart)</source>
        <translation>Расширенная сортировка (быстрый старт)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="97"/>
        <source>Start Slideshow (Setup)</source>
        <translation>Запустить слайд-шоу (настройка)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="98"/>
        <source>Start Slideshow (Quickstart)</source>
        <translation>Запустить слайд-шоу (быстрый старт)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="100"/>
        <source>Show Context Menu</source>
        <translation>Показать контекстное меню</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="101"/>
        <source>Hide/Show main menu</source>
        <translation>Скрыть/показать главное меню</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="102"/>
        <source>Hide/Show metadata</source>
        <translation>Скрыть/показать метаданные</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="103"/>
        <source>Hide/Show thumbnails</source>
        <translation>Скрыть/показать миниатюры</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="104"/>
        <source>Toggle fullscreen mode</source>
        <translation>Вкл./выкл. полноэкранный режим</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="105"/>
        <source>Close window (hides to system tray if enabled)</source>
        <translation>Закрыть окно (скрыть в трей, если включено)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="106"/>
        <source>Quit Lumento</source>
        <translation>Выйти из Lumento</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="108"/>
        <source>Show Settings</source>
        <translation>Показать настройки</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="109"/>
        <source>About Lumento</source>
        <translation>О Lumento</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="110"/>
        <source>Show log/debug messages</source>
        <translation>Показать журнал/отладочные сообщения</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="111"/>
        <source>Reset current session</source>
        <translation>Сбросить текущий сеанс</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="112"/>
        <source>Reset current session and hide window</source>
        <translation>Сбросить текущий сеанс и скрыть окно</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="187"/>
        <source>The shortcuts could not be written. Your changes are kept on this page.</source>
        <translation>Не удалось записать сочетания клавиш. Ваши изменения сохранены на этой странице.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="551"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="38"/>
        <source>Sibling Settings</source>
        <translation>Настройки соседних файлов</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="623"/>
        <source>Lumento is highly customizable by shortcuts. Both key shortcuts and mouse gestures can be used. The list of all available actions is available below and can be filtered by keywords. A key shortcut or mouse gesture can be assigned to multiple actions. How this situation is handled can be adjusted from another tab that can be found along the left side of the window.</source>
        <translation>Lumento гибко настраивается с помощью сочетаний клавиш. Можно использовать как сочетания клавиш, так и жесты мыши. Ниже приведён список всех доступных действий, который можно фильтровать по ключевым словам. Одно сочетание клавиш или жест мыши можно назначить нескольким действиям. Как обрабатывается такая ситуация, настраивается на другой вкладке в левой части окна.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="662"/>
        <source>Type here any text to filter the list of shortcuts and key/mouse combinations</source>
        <translation>Введите любой текст, чтобы отфильтровать список действий и сочетаний клавиш/кнопок мыши</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="704"/>
        <source>no shortcut found</source>
        <translation>сочетание клавиш не найдено</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="33"/>
        <source>Changes will be saved automatically</source>
        <translation>Изменения сохраняются автоматически</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="44"/>
        <source>A sibling of a file is the first file in a sibling folder. That is the next/previous folder in the current parent folder. If there is none, Lumento can move up a certain number of levels and descend down a certain number of levels to find the sibling file. Setting the maximum levels down to 0 and maximum levels up to 1 restricts Lumento to only look for folders in its immediate parent and no further.</source>
        <translation>Соседний файл — это первый файл в соседней папке, то есть в следующей/предыдущей папке внутри текущей родительской. Если такой нет, Lumento может подняться на заданное число уровней вверх и спуститься на заданное число уровней вниз, чтобы найти соседний файл. Если задать максимум уровней вниз 0, а вверх 1, Lumento будет искать папки только в непосредственной родительской папке.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="51"/>
        <source>Maximum number of levels up:</source>
        <translation>Максимум уровней вверх:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="64"/>
        <source>Maximum number of levels down:</source>
        <translation>Максимум уровней вниз:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="77"/>
        <source>Maximum number of iterations in total:</source>
        <translation>Максимум итераций всего:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="125"/>
        <source>Spacing</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="127"/>
        <source>Lumento preloads thumbnails for all files in the current folder and lines them up side by side. In between each thumbnail image it is possible to add a little bit of blank space to better separate the individual images.</source>
        <translation>Lumento заранее загружает миниатюры всех файлов текущей папки и выстраивает их в ряд. Между миниатюрами можно добавить немного пустого места, чтобы лучше разделить изображения.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="148"/>
        <source>Highlight</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="149"/>
        <source>The thumbnail corresponding to the currently loaded image is highlighted so that it is easy to spot. The same highlight effect is used when hovering over a thumbnail image. The different effects can be combined as desired.</source>
        <translation>Миниатюра текущего загруженного изображения выделяется, чтобы её было легко заметить. Тот же эффект выделения используется при наведении на миниатюру. Эффекты можно сочетать по желанию.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="159"/>
        <source>invert background color</source>
        <translation>инвертировать цвет фона</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="166"/>
        <source>invert label color</source>
        <translation>инвертировать цвет подписи</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="173"/>
        <source>line below</source>
        <translation>линия снизу</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="180"/>
        <source>magnify</source>
        <translation>увеличение</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="194"/>
        <source>lift up</source>
        <translation>приподнять</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="222"/>
        <source>Top or Bottom</source>
        <translation>Сверху или снизу</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="223"/>
        <source>With the integrated interface, the thumbnail bar can be shown along the top or bottom edge of the main area. Note that this setting is preserved when changing the interface variant.</source>
        <translation>Во встроенном интерфейсе панель миниатюр может располагаться вдоль верхнего или нижнего края основной области. Этот параметр сохраняется при смене варианта интерфейса.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="230"/>
        <source>Enable thumbnail bar</source>
        <translation>Включить панель миниатюр</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="272"/>
        <source>Center on active</source>
        <translation>Активная по центру</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="273"/>
        <source>When switching between images Lumento always makes sure that the thumbnail corresponding to the currently viewed image is visible somewhere along the thumbnail bar. Additionally it is possible to tell Lumento to not only keep it visible but also keep it in the center of the edge.</source>
        <translation>При смене изображений Lumento следит, чтобы миниатюра текущего изображения всегда была видна на панели миниатюр. Кроме того, можно не только держать её видимой, но и удерживать в центре панели.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="280"/>
        <source>keep active thumbnail in center</source>
        <translation>держать активную миниатюру по центру</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="293"/>
        <source>The visibility of the thumbnail bar can be set depending on personal choice. The bar can either always be kept visible, it can be hidden unless the mouse cursor is close to the respective screen edge, or it can be kept visible unless the main image has been zoomed in.</source>
        <translation>Видимость панели миниатюр можно настроить по своему вкусу: панель может быть видна всегда, скрыта, пока курсор мыши не приблизится к соответствующему краю экрана, или видна, пока основное изображение не увеличено.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="89"/>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="91"/>
        <source>The thumbnails are typically hidden behind one of the screen edges. Which screen edge can be specified in the interface settings. The size of the thumbnails refers to the maximum size of each individual thumbnail image.</source>
        <translation>Обычно миниатюры спрятаны за одним из краёв экрана. Какой это край, задаётся в настройках интерфейса. Размер миниатюр — это максимальный размер каждой отдельной миниатюры.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="115"/>
        <source>The thumbnail for an image can either be scaled to fit fully inside the maximum size specified above, or it can be scaled and cropped such that it takes up all available space. In the latter case some parts of a thumbnail image might be cut off. In addition, thumbnails that are smaller than the size specified above can be kept at their original size.</source>
        <translation>Миниатюру изображения можно вписать целиком в заданный выше максимальный размер или масштабировать с обрезкой, чтобы она заняла всё доступное место. Во втором случае часть миниатюры может быть обрезана. Кроме того, миниатюры меньше заданного размера можно оставлять в исходном размере.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="117"/>
        <source>A third option is to scale all thumbnails to the height of the bar and vary their width. Note that this requires all thumbnails to be preloaded at the start potentially causing short stutters in the interface. Such a listing of images at various widths can also be a little more difficult to scroll through.</source>
        <translation>Третий вариант — масштабировать все миниатюры по высоте панели с разной шириной. Для этого все миниатюры нужно заранее загрузить при запуске, что может вызывать короткие подтормаживания интерфейса. Кроме того, прокручивать такой ряд изображений разной ширины бывает чуть сложнее.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="127"/>
        <source>fit thumbnail</source>
        <translation>вписать миниатюру</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="134"/>
        <source>scale and crop thumbnail</source>
        <translation>масштабировать и обрезать миниатюру</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="167"/>
        <source>Icons only</source>
        <translation>Только значки</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="168"/>
        <source>Instead of loading actual thumbnail images in the background, Lumento can instead simply show the respective icon for the filetype. This requires much fewer resources and time but is not as user friendly.</source>
        <translation>Вместо загрузки настоящих миниатюр в фоне Lumento может просто показывать значок типа файла. Это требует гораздо меньше ресурсов и времени, но менее удобно.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="178"/>
        <source>use actual thumbnail images</source>
        <translation>настоящие миниатюры</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="185"/>
        <source>use filetype icons</source>
        <translation>значки типов файлов</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="51"/>
        <source>Label</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="53"/>
        <source>On top of each thumbnail image Lumento can put a small text label with the filename. The font size of the filename is freely adjustable. If a filename is too long for the available space only the beginning and end of the filename will be visible. Additionally, the label of thumbnails that are neither loaded nor hovered can be shown with less opacity.</source>
        <translation>Поверх каждой миниатюры Lumento может показывать небольшую подпись с именем файла. Размер шрифта подписи настраивается свободно. Если имя файла не помещается, видны только его начало и конец. Кроме того, подписи миниатюр, которые не загружены и не находятся под курсором, можно показывать полупрозрачными.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="60"/>
        <source>show filename label</source>
        <translation>показывать подпись с именем файла</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="88"/>
        <source>decrease opacity for inactive thumbnails</source>
        <translation>уменьшать непрозрачность неактивных миниатюр</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="103"/>
        <source>Lumento can show additional information about an image in the form of a tooltip that is shown when the mouse cursor hovers above a thumbnail. The displayed information includes the full file name, file size, and file type.</source>
        <translation>Lumento может показывать дополнительные сведения об изображении во всплывающей подсказке при наведении курсора мыши на миниатюру. В них входят полное имя файла, размер и тип файла.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="113"/>
        <source>The folder cannot be used for the thumbnail cache: %1</source>
        <translation>Папку нельзя использовать для кэша миниатюр: %1</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="156"/>
        <source>Thumbnails can be cached, so that each later time they are needed they are produced almost at once. The cache follows the common standard for thumbnail caches shared between applications.</source>
        <translation>Миниатюры можно кэшировать, чтобы при каждой следующей необходимости они создавались почти мгновенно. Кэш соответствует общепринятому стандарту кэша миниатюр, общего для разных приложений.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="166"/>
        <source>enable cache</source>
        <translation>включить кэш</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="175"/>
        <source>use default cache directory</source>
        <translation>использовать папку кэша по умолчанию</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="187"/>
        <source>Click to select custom base directory for thumbnail cache</source>
        <translation>Щёлкните, чтобы выбрать свою базовую папку для кэша миниатюр</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="215"/>
        <source>Exclude folders</source>
        <translation>Исключение папок</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="216"/>
        <source>When an image is loaded Lumento preloads thumbnails for all images found in the current folder. Certain types of network folders and some cloud providers do not fully sync their files unless accessed. To avoid unnecessarily downloading large amount of files, it is possible to exclude specific directories from any sort of caching and preloading. Note that for files in these folders you will still see thumbnails consisting of filetype icons.</source>
        <translation>При загрузке изображения Lumento заранее загружает миниатюры всех изображений текущей папки. Некоторые сетевые папки и облачные хранилища не синхронизируют файлы полностью, пока к ним не обратятся. Чтобы не скачивать без нужды множество файлов, можно исключить определённые папки из кэширования и предзагрузки. Обратите внимание: для файлов в этих папках миниатюры будут показываться в виде значков типов файлов.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="225"/>
        <source>Exclude network shares (if any) from caching</source>
        <translation>Не кэшировать сетевые папки (если есть)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="241"/>
        <source>Cloud providers to exclude from caching:</source>
        <translation>Облачные хранилища, исключаемые из кэширования:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="280"/>
        <source>Do not cache these folders:</source>
        <translation>Не кэшировать эти папки:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="288"/>
        <source>One folder per line</source>
        <translation>По одной папке на строку</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="302"/>
        <source>Add folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="323"/>
        <source>How many threads</source>
        <translation>Число потоков</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="324"/>
        <source>In order to speed up loading all the thumbnails in a folder Lumento uses multiple threads simultaneously. On more powerful systems, a larger number of threads can result in much faster loading of all the thumbnails of a folder. Too many threads, however, might make a system feel slow for a short time.</source>
        <translation>Чтобы ускорить загрузку всех миниатюр папки, Lumento использует несколько потоков одновременно. На мощных системах большее число потоков может значительно ускорить загрузку миниатюр. Но слишком много потоков может ненадолго замедлить работу системы.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="41"/>
        <source>dark gray</source>
        <translation>тёмно-серый</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="42"/>
        <source>dark red</source>
        <translation>тёмно-красный</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="43"/>
        <source>dark green</source>
        <translation>тёмно-зелёный</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="44"/>
        <source>dark blue</source>
        <translation>тёмно-синий</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="45"/>
        <source>dark orange</source>
        <translation>тёмно-оранжевый</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="46"/>
        <source>light gray</source>
        <translation>светло-серый</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="47"/>
        <source>light red</source>
        <translation>светло-красный</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="48"/>
        <source>light green</source>
        <translation>светло-зелёный</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="49"/>
        <source>light blue</source>
        <translation>светло-синий</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="50"/>
        <source>light orange</source>
        <translation>светло-оранжевый</translation>
    </message>
</context>
<context>
    <name>slideshow</name>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="12"/>
        <source>Slideshow setup</source>
        <translation>Настройка слайд-шоу</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="40"/>
        <source>Start slideshow</source>
        <translation>Запустить слайд-шоу</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="53"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="32"/>
        <source>immediately, without animation</source>
        <translation>сразу, без анимации</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="55"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="34"/>
        <source>pretty fast animation</source>
        <translation>довольно быстрая анимация</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="57"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="36"/>
        <source>not too fast and not too slow</source>
        <translation>не слишком быстро и не слишком медленно</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="58"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="37"/>
        <source>very slow animation</source>
        <translation>очень медленная анимация</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="194"/>
        <source>interval</source>
        <translation>интервал</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="215"/>
        <source>animation</source>
        <translation>анимация</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="222"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="151"/>
        <source>Ken Burns effect</source>
        <translation>Эффект Кена Бёрнса</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="222"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="151"/>
        <source>opacity</source>
        <translation>прозрачность</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="223"/>
        <source>along x-axis</source>
        <translation>вдоль оси X</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="223"/>
        <source>along y-axis</source>
        <translation>вдоль оси Y</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="224"/>
        <source>rotation</source>
        <translation>вращение</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="224"/>
        <source>explosion</source>
        <translation>взрыв</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="225"/>
        <source>implosion</source>
        <translation>схлопывание</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="225"/>
        <source>choose one at random</source>
        <translation>выбирать случайно</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="237"/>
        <source>animation speed</source>
        <translation>скорость анимации</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="247"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="163"/>
        <source>slow</source>
        <translation>медленно</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="263"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="177"/>
        <source>fast</source>
        <translation>быстро</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="271"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="185"/>
        <source>current speed</source>
        <translation>текущая скорость</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="284"/>
        <source>looping</source>
        <translation>по кругу</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="290"/>
        <source>loop over all files</source>
        <translation>повторять все файлы по кругу</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="302"/>
        <source>shuffle</source>
        <translation>перемешивание</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="308"/>
        <source>shuffle all files</source>
        <translation>перемешать все файлы</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="320"/>
        <source>subfolders</source>
        <translation>вложенные папки</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="326"/>
        <source>include images in subfolders</source>
        <translation>включая изображения во вложенных папках</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="338"/>
        <source>status info</source>
        <translation>строка состояния</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="344"/>
        <source>hide status info during slideshow</source>
        <translation>скрывать строку состояния во время слайд-шоу</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="356"/>
        <source>window buttons</source>
        <translation>кнопки окна</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="362"/>
        <source>hide window buttons during slideshow</source>
        <translation>скрывать кнопки окна во время слайд-шоу</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="375"/>
        <source>music</source>
        <translation>музыка</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="384"/>
        <source>enable music</source>
        <translation>включить музыку</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="187"/>
        <source>Click to go to the previous image</source>
        <translation>Щёлкните, чтобы перейти к предыдущему изображению</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="188"/>
        <source>Click to go to the next image</source>
        <translation>Щёлкните, чтобы перейти к следующему изображению</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="189"/>
        <source>Click to exit slideshow</source>
        <translation>Щёлкните, чтобы выйти из слайд-шоу</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="190"/>
        <source>Click to pause slideshow</source>
        <translation>Щёлкните, чтобы приостановить слайд-шоу</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="191"/>
        <source>Click to play slideshow</source>
        <translation>Щёлкните, чтобы продолжить слайд-шоу</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControlsModernPopout.qml" line="12"/>
        <source>Slideshow</source>
        <comment>Window title</comment>
        <translation>Слайд-шоу</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="45"/>
        <source>Slideshow started.</source>
        <translation>Слайд-шоу запущено.</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="309"/>
        <source>Slideshow</source>
        <translation>Слайд-шоу</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <location filename="../qml/image/LMImageStartupError.qml" line="12"/>
        <source>Unable to open</source>
        <translation>Не удалось открыть</translation>
    </message>
</context>
<context>
    <name>statusinfo</name>
    <message>
        <location filename="../qml/ongoing/modern/elements/LMStatusInfoMouseAreaModern.qml" line="11"/>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernDragArea.qml" line="20"/>
        <source>Click and drag to move status info around</source>
        <translation>Перетащите, чтобы переместить строку состояния</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernCasting.qml" line="26"/>
        <source>Connected to:</source>
        <translation>Подключено к:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernColorProfile.qml" line="33"/>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="35"/>
        <source>unknown color profile</source>
        <translation>неизвестный цветовой профиль</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernFilterBox.qml" line="35"/>
        <source>Filter:</source>
        <extracomment>This refers to the currently set filter</extracomment>
        <translation>Фильтр:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernFilterBox.qml" line="67"/>
        <source>Click to remove filter</source>
        <translation>Щёлкните, чтобы снять фильтр</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernItemsBox.qml" line="78"/>
        <source>Click and drag to move window around</source>
        <translation>Перетащите, чтобы переместить окно</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernItemsBox.qml" line="93"/>
        <source>Click anywhere to open a file</source>
        <translation>Щёлкните в любом месте, чтобы открыть файл</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="61"/>
        <source>status info</source>
        <translation>строка состояния</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="163"/>
        <source>This is a beta release and is intended for testing only.</source>
        <translation>Это бета-версия, предназначенная только для тестирования.</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="178"/>
        <source>Special Action</source>
        <translation>Особое действие</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="215"/>
        <source>Status info</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="221"/>
        <source>Manage status info</source>
        <translation>Настроить строку состояния</translation>
    </message>
</context>
<context>
    <name>streaming</name>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="11"/>
        <source>Streaming (Chromecast)</source>
        <translation>Трансляция (Chromecast)</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="23"/>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="33"/>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="130"/>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="152"/>
        <source>No devices found</source>
        <translation>Устройства не найдены</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="145"/>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="150"/>
        <source>Looking for Chromecast devices</source>
        <translation>Поиск устройств Chromecast</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="151"/>
        <source>Select which device to connect to</source>
        <translation>Выберите устройство для подключения</translation>
    </message>
</context>
<context>
    <name>thumbnails</name>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="45"/>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="85"/>
        <source>Reload thumbnail</source>
        <translation>Обновить миниатюру</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnails.qml" line="195"/>
        <source>No file loaded</source>
        <translation>Файл не загружен</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsTile.qml" line="174"/>
        <source>File size:</source>
        <translation>Размер файла:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsTile.qml" line="176"/>
        <source>File type:</source>
        <translation>Тип файла:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="95"/>
        <source>thumbnail image</source>
        <translation>миниатюра</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="143"/>
        <source>visibility</source>
        <translation>видимость</translation>
    </message>
</context>
<context>
    <name>trayicon</name>
    <message>
        <location filename="../qml/ongoing/LMTrayIcon.qml" line="41"/>
        <source>Show Lumento</source>
        <translation>Показать Lumento</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMTrayIcon.qml" line="42"/>
        <source>Hide Lumento</source>
        <translation>Скрыть Lumento</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMTrayIcon.qml" line="47"/>
        <source>Quit Lumento</source>
        <translation>Выйти из Lumento</translation>
    </message>
</context>
<context>
    <name>unavailable</name>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="45"/>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="46"/>
        <source>This file type does not support face tags.</source>
        <translation>Этот тип файлов не поддерживает метки лиц.</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="54"/>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="107"/>
        <source>Feature unavailable</source>
        <translation>Функция недоступна</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="55"/>
        <source>Streaming is not supported by this build of Lumento.</source>
        <translation>Трансляция не поддерживается этой сборкой Lumento.</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="108"/>
        <source>Photo spheres are not supported by this build of Lumento.</source>
        <translation>Фотосферы не поддерживаются этой сборкой Lumento.</translation>
    </message>
</context>
<context>
    <name>wizard</name>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="352"/>
        <source>Start Lumento</source>
        <translation>Запустить Lumento</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="387"/>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="402"/>
        <source>Error:</source>
        <translation>Ошибка:</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="400"/>
        <source>Unable to store interface selection</source>
        <translation>Не удалось сохранить выбор интерфейса</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="401"/>
        <source>Lumento was unable to store your interface selection. If this issue persists, try changing it later from the settings manager.</source>
        <translation>Lumento не удалось сохранить выбранный интерфейс. Если проблема повторится, попробуйте изменить его позже в менеджере настроек.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="470"/>
        <source>No issues were found.</source>
        <translation>Проблем не обнаружено.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="479"/>
        <source>Reset shortcuts?</source>
        <translation>Сбросить сочетания клавиш?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="479"/>
        <source>This will replace the current shortcuts with the default set. Continue?</source>
        <translation>Текущие сочетания клавиш будут заменены набором по умолчанию. Продолжить?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="524"/>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="567"/>
        <source>Reset successful</source>
        <translation>Сброс выполнен</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="524"/>
        <source>The shortcuts were reset successfully.</source>
        <translation>Сочетания клавиш успешно сброшены.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="530"/>
        <source>Reset settings?</source>
        <translation>Сбросить настройки?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="530"/>
        <source>This will replace the current settings with their defaults. Continue?</source>
        <translation>Текущие настройки будут заменены значениями по умолчанию. Продолжить?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="567"/>
        <source>The settings were reset successfully.</source>
        <translation>Настройки успешно сброшены.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="583"/>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="583"/>
        <source>All extensions have been enabled.</source>
        <translation>Все расширения включены.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="586"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="586"/>
        <source>Failed to enable all extensions. Please try to enable them manually from the settings manager.</source>
        <translation>Не удалось включить все расширения. Попробуйте включить их вручную в менеджере настроек.</translation>
    </message>
</context>
<context>
    <name>zoom</name>
    <message>
        <location filename="../qml/actions/LMEnterZoomLevel.qml" line="21"/>
        <location filename="../qml/actions/LMEnterZoomLevel.qml" line="111"/>
        <source>Zoom level</source>
        <translation>Масштаб</translation>
    </message>
</context>
</TS>
