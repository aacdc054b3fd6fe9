<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>LMCCommandLineParser</name>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="22"/>
        <source>Image Viewer</source>
        <translation>图像查看器</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="23"/>
        <source>[filename]</source>
        <translation>[文件名]</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="23"/>
        <source>Image file to open.</source>
        <translation>要打开的图像文件。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="27"/>
        <source>Make Lumento ask for a new file.</source>
        <translation>让 Lumento 请求打开新文件。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="28"/>
        <source>Shows Lumento from system tray.</source>
        <translation>从系统托盘显示 Lumento。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="29"/>
        <source>Hides Lumento to system tray.</source>
        <translation>将 Lumento 隐藏到系统托盘。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="30"/>
        <source>Quit Lumento.</source>
        <translation>退出 Lumento。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="31"/>
        <source>Show/Hide Lumento.</source>
        <translation>显示/隐藏 Lumento。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="32"/>
        <source>Enable system tray icon.</source>
        <translation>启用系统托盘图标。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="33"/>
        <source>Disable system tray icon.</source>
        <translation>禁用系统托盘图标。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="34"/>
        <source>Start Lumento hidden to the system tray.</source>
        <translation>启动 Lumento 并隐藏到系统托盘。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="35"/>
        <source>Simulate a shortcut sequence</source>
        <translation>模拟快捷键序列</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="36"/>
        <source>Change setting to specified value.</source>
        <translation>将设置更改为指定值。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="36"/>
        <source>settingname:value</source>
        <translation>设置名:值</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="37"/>
        <source>Switch on debug messages.</source>
        <translation>开启调试信息。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="38"/>
        <source>Switch off debug messages.</source>
        <translation>关闭调试信息。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="39"/>
        <source>Export configuration to given filename.</source>
        <translation>将配置导出到指定文件。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="39"/>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="40"/>
        <source>filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="40"/>
        <source>Import configuration from given filename.</source>
        <translation>从指定文件导入配置。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="41"/>
        <source>Check the configuration and correct any detected issues.</source>
        <translation>检查配置并修正发现的问题。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="42"/>
        <source>Reset default configuration.</source>
        <translation>重置为默认配置。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="43"/>
        <source>Show configuration overview.</source>
        <translation>显示配置概览。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="44"/>
        <source>Launch with modern interface.</source>
        <translation>以现代界面启动。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="45"/>
        <source>Launch with integrated interface.</source>
        <translation>以集成界面启动。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="46"/>
        <source>Show the startup wizard.</source>
        <translation>显示启动向导。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="47"/>
        <source>Do not show the startup wizard.</source>
        <translation>不显示启动向导。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="48"/>
        <source>Install specified extension.</source>
        <translation>安装指定的扩展。</translation>
    </message>
</context>
<context>
    <name>LMCNotifyCPP</name>
    <message>
        <location filename="../cplusplus/header/lmc_notifycpp.h" line="75"/>
        <source>Problems at start</source>
        <translation>启动时出现问题</translation>
    </message>
</context>
<context>
    <name>LMCScriptsFileManagement</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="560"/>
        <source>Unknown action</source>
        <translation>未知操作</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="570"/>
        <source>File with original filename exists already</source>
        <comment>filemanagement</comment>
        <translation>已存在原文件名的文件</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="576"/>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="581"/>
        <source>Failed to recover file</source>
        <translation>恢复文件失败</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="590"/>
        <source>File restored from Trash</source>
        <comment>filemanagement</comment>
        <translation>已从回收站恢复文件</translation>
    </message>
</context>
<context>
    <name>LMCScriptsImages</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsimages.cpp" line="403"/>
        <source>Frame %1 could not be read: %2</source>
        <translation>无法读取第 %1 帧：%2</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsimages.cpp" line="411"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsimages.cpp" line="418"/>
        <source>The file %1 could not be written: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>LMCScriptsMetaData</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="191"/>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="192"/>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="193"/>
        <source>compulsory flash mode</source>
        <translation>强制闪光模式</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="194"/>
        <source>auto mode</source>
        <translation>自动模式</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="195"/>
        <source>red-eye reduction mode</source>
        <translation>防红眼模式</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="196"/>
        <source>return light detected</source>
        <translation>检测到回闪</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="197"/>
        <source>return light not detected</source>
        <translation>未检测到回闪</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="208"/>
        <source>strobe return light not detected</source>
        <translation>未检测到频闪回闪</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="210"/>
        <source>strobe return light detected</source>
        <translation>检测到频闪回闪</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="228"/>
        <source>No flash function</source>
        <translation>无闪光功能</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="248"/>
        <source>Invalid flash</source>
        <translation>无效的闪光</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="258"/>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="260"/>
        <source>Landscape</source>
        <translation>风景</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="262"/>
        <source>Portrait</source>
        <translation>人像</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="264"/>
        <source>Night Scene</source>
        <translation>夜景</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="265"/>
        <source>Invalid Scene Type</source>
        <translation>无效的场景类型</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="288"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="290"/>
        <source>Daylight</source>
        <translation>日光</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="292"/>
        <source>Fluorescent</source>
        <translation>荧光灯</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="294"/>
        <source>Tungsten (incandescent light)</source>
        <translation>钨丝灯（白炽灯）</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="296"/>
        <source>Flash</source>
        <translation>闪光灯</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="298"/>
        <source>Fine weather</source>
        <translation>晴天</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="300"/>
        <source>Cloudy Weather</source>
        <translation>阴天</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="302"/>
        <source>Shade</source>
        <translation>阴影</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="304"/>
        <source>Daylight fluorescent</source>
        <translation>日光荧光灯</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="306"/>
        <source>Day white fluorescent</source>
        <translation>日白荧光灯</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="308"/>
        <source>Cool white fluorescent</source>
        <translation>冷白荧光灯</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="310"/>
        <source>White fluorescent</source>
        <translation>白色荧光灯</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="312"/>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="314"/>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="316"/>
        <source>Standard light</source>
        <translation>标准光源</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="328"/>
        <source>Other light source</source>
        <translation>其他光源</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="330"/>
        <source>Invalid light source</source>
        <translation>无效的光源</translation>
    </message>
</context>
<context>
    <name>LMCScriptsOther</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="52"/>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="74"/>
        <source>Printing failed</source>
        <translation>打印失败</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="53"/>
        <source>The image could not be loaded: %1</source>
        <translation>无法加载图像：%1</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="61"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="75"/>
        <source>The image could not be printed: %1</source>
        <translation>无法打印图像：%1</translation>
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
        <translation>小键盘</translation>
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
        <translation>右</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="80"/>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="81"/>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="82"/>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="83"/>
        <source>Space</source>
        <translation>空格</translation>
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
        <translation>回车</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="91"/>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="93"/>
        <source>Left Button</source>
        <translation>左键</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="94"/>
        <source>Right Button</source>
        <translation>右键</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="95"/>
        <source>Middle Button</source>
        <translation>中键</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="96"/>
        <source>Back Button</source>
        <translation>后退键</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="97"/>
        <source>Forward Button</source>
        <translation>前进键</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="98"/>
        <source>Task Button</source>
        <translation>任务键</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="99"/>
        <source>Button #7</source>
        <translation>按钮 #7</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="100"/>
        <source>Button #8</source>
        <translation>按钮 #8</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="101"/>
        <source>Button #9</source>
        <translation>按钮 #9</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="102"/>
        <source>Button #10</source>
        <translation>按钮 #10</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="103"/>
        <source>Double Click</source>
        <translation>双击</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="104"/>
        <source>Wheel Up</source>
        <translation>滚轮向上</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="105"/>
        <source>Wheel Down</source>
        <translation>滚轮向下</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="106"/>
        <source>Wheel Left</source>
        <translation>滚轮向左</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="107"/>
        <source>Wheel Right</source>
        <translation>滚轮向右</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="108"/>
        <source>East</source>
        <translation>东</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="109"/>
        <source>South</source>
        <translation>南</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="110"/>
        <source>West</source>
        <translation>西</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="111"/>
        <source>North</source>
        <translation>北</translation>
    </message>
</context>
<context>
    <name>LMCStartup</name>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="80"/>
        <source>SQLite error</source>
        <translation>SQLite 错误</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="81"/>
        <source>You seem to be missing the SQLite driver for Qt. This is needed though for a few different things, like reading and writing the settings. Without it, Lumento cannot function!</source>
        <translation>似乎缺少 Qt 的 SQLite 驱动。读写设置等多项功能都需要它。没有它，Lumento 无法运行！</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="211"/>
        <source>Settings database damaged</source>
        <translation>设置数据库已损坏</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="212"/>
        <source>The default settings are in use: the settings database could not be used (%1). The damaged file was kept as %2.</source>
        <translation>正在使用默认设置：无法使用设置数据库（%1）。损坏的文件已保留为 %2。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="217"/>
        <source>Shortcuts database damaged</source>
        <translation>快捷键数据库已损坏</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="218"/>
        <source>The default shortcuts are in use: the shortcuts database could not be used (%1). The damaged file was kept as %2.</source>
        <translation>正在使用默认快捷键：无法使用快捷键数据库（%1）。损坏的文件已保留为 %2。</translation>
    </message>
</context>
<context>
    <name>LMCStartupPath</name>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="22"/>
        <source>No permission to read the file %1</source>
        <translation>没有读取文件 %1 的权限</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="41"/>
        <source>The format of the file %1 is switched off in the settings</source>
        <translation>文件 %1 的格式已在设置中关闭</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="42"/>
        <source>The format of the file %1 (%2) is switched off in the settings</source>
        <translation>文件 %1 的格式（%2）已在设置中关闭</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="44"/>
        <source>The file %1 is not of a format that can be shown</source>
        <translation>文件 %1 的格式无法显示</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="59"/>
        <source>The folder %1 holds no files that can be shown</source>
        <translation>文件夹 %1 中没有可以显示的文件</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="84"/>
        <source>No permission to open the file %1</source>
        <translation>没有打开文件 %1 的权限</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="87"/>
        <source>The name %1 is not valid UTF-8: the file cannot be opened</source>
        <translation>名称 %1 不是有效的 UTF-8：无法打开该文件</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="88"/>
        <source>The file %1 does not exist</source>
        <translation>文件 %1 不存在</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="94"/>
        <source>%1 is not a file</source>
        <translation>%1 不是文件</translation>
    </message>
</context>
<context>
    <name>LMSettings</name>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="80"/>
        <source>ERROR opening database with default settings</source>
        <translation>打开默认设置数据库时出错</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="81"/>
        <source>I tried hard, but I just cannot open the database of default settings.</source>
        <translation>我已尽力，但就是无法打开默认设置数据库。</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="82"/>
        <source>Something went terribly wrong somewhere!</source>
        <translation>某处出现了严重错误！</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="215"/>
        <source>Settings could not be read</source>
        <translation>无法读取设置</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="216"/>
        <source>The settings database %1 is damaged (%2). The defaults are used, and changes cannot be stored; lumento --check-config tells more.</source>
        <translation>设置数据库 %1 已损坏（%2）。将使用默认设置，且无法保存更改；运行 lumento --check-config 可了解详情。</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="218"/>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="387"/>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="306"/>
        <source>the settings database cannot be written</source>
        <translation>无法写入设置数据库</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="326"/>
        <source>its table is missing in the settings database</source>
        <translation>设置数据库中缺少它的表</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="389"/>
        <source>Setting not saved</source>
        <translation>设置未保存</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="390"/>
        <source>The latest changes could not be stored in %1 (%2). They last only until Lumento ends.</source>
        <translation>最近的更改无法保存到 %1（%2）。这些更改仅在 Lumento 退出前有效。</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="393"/>
        <source>The change of %1 could not be stored in %2 (%3). It lasts only until Lumento ends.</source>
        <translation>对 %1 的更改无法保存到 %2（%3）。该更改仅在 Lumento 退出前有效。</translation>
    </message>
</context>
<context>
    <name>LMShortcuts</name>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="58"/>
        <source>Shortcuts could not be read</source>
        <translation>无法读取快捷键</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="59"/>
        <source>%1 cannot be read. The default shortcuts work for now, but changes to the shortcuts cannot be saved.</source>
        <translation>无法读取 %1。默认快捷键暂时可用，但无法保存对快捷键的更改。</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="90"/>
        <source>ERROR getting database with default shortcuts</source>
        <translation>获取默认快捷键数据库时出错</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="91"/>
        <source>I tried hard, but I just cannot open even a read-only version of the shortcuts database.</source>
        <translation>我已尽力，但连只读版本的快捷键数据库都无法打开。</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="92"/>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="103"/>
        <source>Something went terribly wrong somewhere!</source>
        <translation>某处出现了严重错误！</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="101"/>
        <source>ERROR opening database with default settings</source>
        <translation>打开默认设置数据库时出错</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="102"/>
        <source>I tried hard, but I just cannot open the database of default shortcuts.</source>
        <translation>我已尽力，但就是无法打开默认快捷键数据库。</translation>
    </message>
</context>
<context>
    <name>LMTemplateExtensionFloating</name>
    <message>
        <location filename="../qml/elements/LMTemplateExtensionMoveArea.qml" line="14"/>
        <source>Click-and-drag to move.</source>
        <translation>单击并拖动以移动。</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <location filename="../qml/elements/LMMainMenuEntry.qml" line="126"/>
        <source>Command failed</source>
        <translation>命令执行失败</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMainMenuEntry.qml" line="127"/>
        <source>The program could not be started:</source>
        <translation>无法启动程序：</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="77"/>
        <source>Thumbnails</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="18"/>
        <source>all images</source>
        <translation>所有图像</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="32"/>
        <source>Slideshow</source>
        <translation>幻灯片放映</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="39"/>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="70"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="49"/>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="79"/>
        <source>Setup</source>
        <translation>配置</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="63"/>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="91"/>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="101"/>
        <source>Find next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="109"/>
        <source>Filter images</source>
        <translation>筛选图像</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="117"/>
        <source>Streaming (Chromecast)</source>
        <translation>投屏 (Chromecast)</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="125"/>
        <source>Open in default file manager</source>
        <translation>在默认文件管理器中打开</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="42"/>
        <source>current image</source>
        <translation>当前图像</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="54"/>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="66"/>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="89"/>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="111"/>
        <source>reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="74"/>
        <source>Enable to preserve zoom levels across images</source>
        <translation>启用后在图像间保持缩放级别</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="82"/>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="96"/>
        <source>Enable to preserve rotation angle across images</source>
        <translation>启用后在图像间保持旋转角度</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="104"/>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="118"/>
        <source>Enable to preserve mirror across images</source>
        <translation>启用后在图像间保持镜像</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCustom.qml" line="41"/>
        <source>custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernExtensions.qml" line="22"/>
        <source>extensions</source>
        <translation>扩展</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="20"/>
        <source>general</source>
        <translation>常规</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="28"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="35"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="44"/>
        <source>Online help</source>
        <translation>在线帮助</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="51"/>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernMenu.qml" line="62"/>
        <source>Main menu</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernMenu.qml" line="73"/>
        <source>Adjust height dynamically</source>
        <translation>动态调整高度</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernMenu.qml" line="82"/>
        <source>Reset size to default</source>
        <translation>重置为默认大小</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="20"/>
        <source>navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="31"/>
        <source>previous</source>
        <translation>上一张</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="42"/>
        <source>next</source>
        <translation>下一张</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="53"/>
        <source>first</source>
        <translation>第一张</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="60"/>
        <source>last</source>
        <translation>最后一张</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="70"/>
        <source>Browse images</source>
        <translation>浏览图像</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="81"/>
        <source>Map Explorer</source>
        <translation>地图浏览器</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="268"/>
        <source>Lumento startup wizard</source>
        <comment>wizard</comment>
        <translation>Lumento 启动向导</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="270"/>
        <source>Welcome to Lumento</source>
        <comment>wizard</comment>
        <translation>欢迎使用 Lumento</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="271"/>
        <source>Lumento is a simple yet powerful and good looking image viewer.</source>
        <comment>wizard</comment>
        <translation>Lumento 是一款简洁而强大、外观美观的图像查看器。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="272"/>
        <source>Welcome to Lumento.</source>
        <comment>wizard</comment>
        <translation>欢迎使用 Lumento。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="273"/>
        <source>Language:</source>
        <comment>wizard</comment>
        <translation>语言：</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="274"/>
        <source>Note that not all translations might be complete.</source>
        <comment>wizard</comment>
        <translation>请注意，并非所有翻译都已完成。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="275"/>
        <source>You can choose between a customizable (modern) look and one that tries to follow the look of your desktop as much as possible (integrated).</source>
        <translation>您可以选择可自定义的（现代）界面，或尽可能贴合桌面外观的（集成）界面。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="276"/>
        <source>integrated</source>
        <translation>集成</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="277"/>
        <source>customizable (modern)</source>
        <translation>可自定义（现代）</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="278"/>
        <source>Any of these and many other settings can be adjusted any time from the powerful settings manager within Lumento.</source>
        <translation>这些以及其他许多设置都可以随时在 Lumento 强大的设置管理器中进行调整。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="280"/>
        <source>Welcome back to Lumento</source>
        <translation>欢迎回到 Lumento</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="281"/>
        <source>Lumento is a simple yet powerful and good looking image viewer.</source>
        <translation>Lumento 是一款简洁而强大、外观美观的图像查看器。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="282"/>
        <source>Welcome back to an all-new Lumento</source>
        <translation>欢迎回到全新的 Lumento</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="283"/>
        <source>Lumento was successfully updated to a new version.</source>
        <translation>Lumento 已成功更新到新版本。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="284"/>
        <source>Continue for a quick self-test.</source>
        <translation>继续以进行快速自检。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="286"/>
        <source>Self tests</source>
        <translation>自检</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="287"/>
        <source>Performing some quick self test.</source>
        <translation>正在进行快速自检。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="288"/>
        <source>Self-test performed.</source>
        <translation>自检已完成。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="289"/>
        <source>Running tests...</source>
        <translation>正在运行测试...</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="290"/>
        <source>It seems like there are no shortcuts configured for navigating between images or for basic image interactions.</source>
        <translation>似乎没有为在图像间导航或基本图像操作配置任何快捷键。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="291"/>
        <source>Do you want to reset your shortcuts and/or settings?</source>
        <translation>是否要重置快捷键和/或设置？</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="292"/>
        <source>Reset shorcuts</source>
        <translation>重置快捷键</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="293"/>
        <source>Reset settings</source>
        <translation>重置设置</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="294"/>
        <source>Only %1 out of %2 extensions are enabled.</source>
        <translation>%2 个扩展中仅启用了 %1 个。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="295"/>
        <source>Do you want to enable all verified extensions?</source>
        <translation>是否要启用所有已验证的扩展？</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="296"/>
        <source>Enable all extensions</source>
        <translation>启用所有扩展</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="297"/>
        <source>It is always possible to reset parts of Lumento from the settings manager, or to do a complete factory reset using the key combo Ctrl+Alt+Shift+R.</source>
        <translation>您随时可以在设置管理器中重置 Lumento 的部分内容，或使用组合键 Ctrl+Alt+Shift+R 完全恢复出厂设置。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="300"/>
        <source>License: GPLv2</source>
        <translation>许可证：GPLv2</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="11"/>
        <source>About Lumento</source>
        <translation>关于 Lumento</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="128"/>
        <source>Show configuration overview</source>
        <translation>显示配置概览</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="134"/>
        <source>License:</source>
        <translation>许可证：</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="136"/>
        <source>Open license in browser</source>
        <translation>在浏览器中打开许可证</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="147"/>
        <source>Website:</source>
        <translation>网站：</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="149"/>
        <source>Open website in browser</source>
        <translation>在浏览器中打开网站</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="155"/>
        <source>Contact:</source>
        <translation>联系方式：</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="157"/>
        <source>Send an email</source>
        <translation>发送电子邮件</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAboutConfig.qml" line="58"/>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAboutConfig.qml" line="88"/>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
</context>
<context>
    <name>actions</name>
    <message>
        <location filename="../qml/ongoing/modern/LMMainMenuModernPopout.qml" line="11"/>
        <source>Main Menu</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernPopout.qml" line="10"/>
        <source>Metadata</source>
        <translation>元数据</translation>
    </message>
</context>
<context>
    <name>advancedsort</name>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="12"/>
        <source>Advanced image sort</source>
        <translation>高级图像排序</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="19"/>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="19"/>
        <source>Dominant color</source>
        <translation>主色调</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="20"/>
        <source>Average color</source>
        <translation>平均颜色</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="20"/>
        <source>Luminosity</source>
        <translation>亮度</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="21"/>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="22"/>
        <source>Sort by image resolution</source>
        <translation>按图像分辨率排序</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="23"/>
        <source>Sort by dominant color</source>
        <translation>按主色调排序</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="24"/>
        <source>Sort by average color</source>
        <translation>按平均颜色排序</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="25"/>
        <source>Sort by luminosity</source>
        <translation>按亮度排序</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="26"/>
        <source>Sort by date</source>
        <translation>按日期排序</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="30"/>
        <source>Exif tag: Original date/time</source>
        <translation>Exif 标签：原始日期/时间</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="31"/>
        <source>Exif tag: Digitized date/time</source>
        <translation>Exif 标签：数字化日期/时间</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="32"/>
        <source>File creation date</source>
        <translation>文件创建日期</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="33"/>
        <source>File modification date</source>
        <translation>文件修改日期</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="43"/>
        <source>Sort images</source>
        <translation>排序图像</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="162"/>
        <source>Sorting criteria:</source>
        <translation>排序条件：</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="263"/>
        <source>in ascending order</source>
        <translation>升序</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="269"/>
        <source>in descending order</source>
        <translation>降序</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="280"/>
        <source>low quality (fast)</source>
        <translation>低质量（快）</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="280"/>
        <source>medium quality</source>
        <translation>中等质量</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="281"/>
        <source>high quality (slow)</source>
        <translation>高质量（慢）</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="290"/>
        <source>Order of priority:</source>
        <translation>优先顺序：</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="377"/>
        <source>If a value cannot be found, Lumento will proceed to the next item in the list.</source>
        <translation>如果找不到某个值，Lumento 将继续使用列表中的下一项。</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="326"/>
        <source>Advanced sort</source>
        <translation>高级排序</translation>
    </message>
</context>
<context>
    <name>buttongeneric</name>
    <message>
        <location filename="../qml/elements/LMButton.qml" line="28"/>
        <source>Ok</source>
        <extracomment>This is a generic string written on clickable buttons - please keep short!</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMButton.qml" line="30"/>
        <source>Cancel</source>
        <extracomment>This is a generic string written on clickable buttons - please keep short!</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMAdvancedSpinBox.qml" line="67"/>
        <location filename="../qml/elements/LMButton.qml" line="32"/>
        <source>Save</source>
        <extracomment>This is a generic string written on clickable buttons - please keep short!</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAboutConfig.qml" line="93"/>
        <location filename="../qml/elements/LMButton.qml" line="34"/>
        <location filename="../qml/mapexplorer/LMMapExplorer.qml" line="209"/>
        <location filename="../sendora/extension/qml/Sendora.qml" line="33"/>
        <source>Close</source>
        <extracomment>This is a generic string written on clickable buttons - please keep short!</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMButtonMenu.qml" line="19"/>
        <source>Activate button</source>
        <translation>激活按钮</translation>
    </message>
</context>
<context>
    <name>configuration</name>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="470"/>
        <source>Reset Lumento to its default state.</source>
        <translation>将 Lumento 重置为默认状态。</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="471"/>
        <source>Do you want to reset Lumento to its default state? If you encounter any issues with your configuration, you should be able to fix it this way.</source>
        <translation>是否要将 Lumento 重置为默认状态？如果您的配置出现任何问题，应该可以通过这种方式解决。</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="472"/>
        <source>Warning: This step cannot be undone!</source>
        <translation>警告：此操作无法撤销！</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="482"/>
        <source>Reset cancelled</source>
        <translation>已取消重置</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="483"/>
        <source>The current configuration could not be saved as a backup in the folder &quot;backups&quot; of the configuration folder, so nothing was reset.</source>
        <translation>无法将当前配置备份到配置文件夹中的“backups”文件夹，因此未进行任何重置。</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="496"/>
        <source>Restart Lumento</source>
        <translation>重启 Lumento</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="497"/>
        <source>Lumento has been reset to its defaults and will need to be restarted.</source>
        <translation>Lumento 已重置为默认设置，需要重新启动。</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="498"/>
        <location filename="../qml/other/LMShortcuts.qml" line="503"/>
        <source>A backup of the previous configuration was saved as %1.</source>
        <translation>之前配置的备份已保存为 %1。</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="501"/>
        <source>Reset incomplete</source>
        <translation>重置未完成</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="502"/>
        <source>Not everything could be reset: %1 stayed as before. Lumento will need to be restarted.</source>
        <translation>并非所有内容都已重置：%1 保持不变。Lumento 需要重新启动。</translation>
    </message>
</context>
<context>
    <name>contextmenu</name>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuColors.qml" line="14"/>
        <source>Select color profile</source>
        <translation>选择颜色配置文件</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuColors.qml" line="26"/>
        <source>Default color profile</source>
        <translation>默认颜色配置文件</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuCustomEntries.qml" line="24"/>
        <source>The program could not be started:</source>
        <translation>无法启动程序：</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="12"/>
        <source>Manage Lumento</source>
        <translation>管理 Lumento</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="16"/>
        <source>Browse images</source>
        <translation>浏览图像</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="22"/>
        <source>Map Explorer</source>
        <translation>地图浏览器</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="28"/>
        <source>Open settings manager</source>
        <translation>打开设置管理器</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="33"/>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="105"/>
        <source>Rename file</source>
        <translation>重命名文件</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="112"/>
        <source>Copy file</source>
        <translation>复制文件</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="119"/>
        <source>Move file</source>
        <translation>移动文件</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="125"/>
        <source>Delete file</source>
        <translation>删除文件</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="139"/>
        <source>Manipulate image</source>
        <translation>处理图像</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="146"/>
        <source>Tag faces</source>
        <translation>标记人脸</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="158"/>
        <source>Use image</source>
        <translation>使用图像</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="163"/>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="169"/>
        <source>Hide QR/barcodes</source>
        <translation>隐藏二维码/条形码</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="170"/>
        <source>Detect QR/barcodes</source>
        <translation>检测二维码/条形码</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="183"/>
        <source>About image</source>
        <translation>关于图像</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="205"/>
        <source>Extensions</source>
        <translation>扩展</translation>
    </message>
</context>
<context>
    <name>extensions</name>
    <message>
        <location filename="../qml/elements/LMTemplateExtension.qml" line="73"/>
        <location filename="../qml/elements/LMTemplateExtensionFloating.qml" line="125"/>
        <location filename="../qml/elements/LMTemplateExtensionModal.qml" line="82"/>
        <source>Faulty extension!</source>
        <translation>扩展有问题！</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMTemplateExtension.qml" line="73"/>
        <location filename="../qml/elements/LMTemplateExtensionFloating.qml" line="125"/>
        <location filename="../qml/elements/LMTemplateExtensionModal.qml" line="82"/>
        <source>An extension was added that is missing its extension id! This is bad and needs to be fixed!</source>
        <translation>添加的某个扩展缺少扩展 ID！这是个问题，需要修复！</translation>
    </message>
</context>
<context>
    <name>facetagging</name>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="49"/>
        <source>Tagging faces</source>
        <translation>正在标记人脸</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="50"/>
        <source>Face tagging mode activated. Click-and-drag to tag faces.</source>
        <translation>已激活人脸标记模式。单击并拖动以标记人脸。</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="101"/>
        <source>Face tags</source>
        <translation>人脸标记</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="102"/>
        <source>The face tags could not be saved to this file.</source>
        <translation>无法将人脸标记保存到此文件。</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerNameBox.qml" line="72"/>
        <source>Who is this?</source>
        <translation>这是谁？</translation>
    </message>
</context>
<context>
    <name>filedialog</name>
    <message>
        <location filename="../qml/filedialog/LMFileDialog.qml" line="297"/>
        <source>Moving to trash failed</source>
        <translation>移至回收站失败</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/LMFileDialog.qml" line="298"/>
        <source>Deleting failed</source>
        <translation>删除失败</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/LMFileDialog.qml" line="299"/>
        <source>%1 of %2 entries could not be removed (%3), the first: %4</source>
        <translation>%2 个条目中有 %1 个无法移除（%3），第一个：%4</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="13"/>
        <source>Existing files</source>
        <translation>已存在的文件</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="80"/>
        <source>Pasting failed</source>
        <translation>粘贴失败</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="81"/>
        <source>%1 files could not be pasted (%2), among them %3.</source>
        <translation>%1 个文件无法粘贴（%2），其中包括 %3。</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="131"/>
        <source>%1 files already exist in the target directory.</source>
        <translation>目标目录中已存在 %1 个文件。</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="135"/>
        <source>Check the files below that you want to paste anyways. Files left unchecked will not be pasted.</source>
        <translation>请勾选下方仍要粘贴的文件。未勾选的文件将不会被粘贴。</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="175"/>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="55"/>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="180"/>
        <source>Select none</source>
        <translation>全不选</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="203"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="276"/>
        <source>folder cannot be read</source>
        <translation>无法读取文件夹</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="277"/>
        <source>no supported files/folders found</source>
        <translation>未找到支持的文件/文件夹</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="278"/>
        <source>folder does not exist</source>
        <translation>文件夹不存在</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="443"/>
        <source># images</source>
        <translation>图像数</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="448"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="249"/>
        <source>File size:</source>
        <translation>文件大小：</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="449"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="250"/>
        <source>File type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="452"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="251"/>
        <source>Date:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="453"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="252"/>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="779"/>
        <source>Virtual folder</source>
        <translation>虚拟文件夹</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="780"/>
        <source>Pasting files into a virtual folder is not possible.</source>
        <translation>无法将文件粘贴到虚拟文件夹中。</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="799"/>
        <source>Nothing found</source>
        <translation>未找到任何内容</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="799"/>
        <source>There are no supported files/folders in the clipboard.</source>
        <translation>剪贴板中没有支持的文件/文件夹。</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="843"/>
        <source>folders cannot be pasted: %1</source>
        <translation>无法粘贴文件夹：%1</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="845"/>
        <source>no longer there: %1</source>
        <translation>已不存在：%1</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="847"/>
        <source>could not be copied here: %1 (%2)</source>
        <translation>无法复制到此处：%1（%2）</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="849"/>
        <source>copied, but not removed from their old place: %1 (%2)</source>
        <translation>已复制，但未从原位置移除：%1（%2）</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="851"/>
        <source>Not everything was pasted</source>
        <translation>并非所有内容都已粘贴</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="852"/>
        <source>%1 of %2 not pasted (%3), the first: %4</source>
        <translation>%2 个中有 %1 个未粘贴（%3），第一个：%4</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="873"/>
        <source>%1 files/folders</source>
        <translation>%1 个文件/文件夹</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="875"/>
        <source>Delete permanently?</source>
        <translation>永久删除？</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="875"/>
        <source>Are you sure you want to delete all selected files/folders PERMANENTLY?</source>
        <translation>确定要永久删除所有选中的文件/文件夹吗？</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="878"/>
        <source>Move to Trash?</source>
        <translation>移至回收站？</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="878"/>
        <source>Are you sure you want to move all selected files/folders to the trash?</source>
        <translation>确定要将所有选中的文件/文件夹移至回收站吗？</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="56"/>
        <source>Open this folder</source>
        <translation>打开此文件夹</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="65"/>
        <source>Add to Favorites</source>
        <translation>添加到收藏夹</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="78"/>
        <source>Load content of folder</source>
        <translation>加载文件夹内容</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="78"/>
        <source>Load this file</source>
        <translation>加载此文件</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="92"/>
        <source>Load all selected files/folders</source>
        <translation>加载所有选中的文件/文件夹</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="93"/>
        <source>Load all selected folders</source>
        <translation>加载所有选中的文件夹</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="122"/>
        <source>Remove file selection</source>
        <translation>取消选择文件</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="122"/>
        <source>Select file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="138"/>
        <source>Remove all file selection</source>
        <translation>取消选择所有文件</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="138"/>
        <source>Select all files</source>
        <translation>选择所有文件</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="147"/>
        <source>Delete selection</source>
        <translation>删除所选项</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="147"/>
        <source>Delete selection permanently</source>
        <translation>永久删除所选项</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="148"/>
        <source>Delete file</source>
        <translation>删除文件</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="148"/>
        <source>Delete file permanently</source>
        <translation>永久删除文件</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="149"/>
        <source>Delete folder</source>
        <translation>删除文件夹</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="149"/>
        <source>Delete folder permanently</source>
        <translation>永久删除文件夹</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="150"/>
        <source>Delete file/folder</source>
        <translation>删除文件/文件夹</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="150"/>
        <source>Delete file/folder permanently</source>
        <translation>永久删除文件/文件夹</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="163"/>
        <source>Cut selection</source>
        <translation>剪切所选项</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="163"/>
        <source>Cut file</source>
        <translation>剪切文件</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="164"/>
        <source>Cut folder</source>
        <translation>剪切文件夹</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="164"/>
        <source>Cut file/folder</source>
        <translation>剪切文件/文件夹</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="175"/>
        <source>Copy selection</source>
        <translation>复制所选项</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="175"/>
        <source>Copy file</source>
        <translation>复制文件</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="176"/>
        <source>Copy folder</source>
        <translation>复制文件夹</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="176"/>
        <source>Copy file/folder</source>
        <translation>复制文件/文件夹</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="187"/>
        <source>Paste files from clipboard</source>
        <translation>从剪贴板粘贴文件</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="207"/>
        <source>Hide hidden files</source>
        <translation>不显示隐藏文件</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="208"/>
        <source>Show hidden files</source>
        <translation>显示隐藏文件</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="215"/>
        <source>Hide tooltip with image details</source>
        <translation>隐藏图像详情提示</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="216"/>
        <source>Show tooltip with image details</source>
        <translation>显示图像详情提示</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMPlaces.qml" line="55"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsBookmarks.qml" line="10"/>
        <source>Bookmarks</source>
        <translation>书签</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMPlaces.qml" line="65"/>
        <source>Storage Devices</source>
        <translation>存储设备</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMPlaces.qml" line="144"/>
        <source>bookmarks and devices disabled</source>
        <translation>书签和设备已禁用</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMTweaks.qml" line="69"/>
        <source>Cancel and close</source>
        <translation>取消并关闭</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsAddressEdit.qml" line="171"/>
        <source>Click to edit location</source>
        <translation>单击以编辑位置</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditMenu.qml" line="20"/>
        <source>Edit location</source>
        <translation>编辑位置</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsFolderList.qml" line="92"/>
        <source>no subfolders found</source>
        <translation>未找到子文件夹</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavMenu.qml" line="17"/>
        <source>Go backwards in history</source>
        <translation>在历史记录中后退</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavMenu.qml" line="23"/>
        <source>Go forwards in history</source>
        <translation>在历史记录中前进</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavMenu.qml" line="29"/>
        <source>Go up a level</source>
        <translation>向上一级</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavigation.qml" line="99"/>
        <source>Show files as grid</source>
        <translation>以网格显示文件</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavigation.qml" line="109"/>
        <source>Show files as list</source>
        <translation>以列表显示文件</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavigation.qml" line="117"/>
        <source>Show files in masonry layout</source>
        <translation>以瀑布流布局显示文件</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsPathMenu.qml" line="37"/>
        <source>Navigate to this location</source>
        <translation>转到此位置</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsSettingsButton.qml" line="14"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsVirtualLabel.qml" line="26"/>
        <location filename="../qml/filedialog/parts/places/LMPlacesVirtualEntry.qml" line="30"/>
        <source>virtual folder</source>
        <translation>虚拟文件夹</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewGrid.qml" line="125"/>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewList.qml" line="122"/>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewMasonryTile.qml" line="81"/>
        <source>%1 image</source>
        <translation>%1 张图像</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewGrid.qml" line="126"/>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewList.qml" line="123"/>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewMasonryTile.qml" line="82"/>
        <source>%1 images</source>
        <translation>%1 张图像</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="17"/>
        <source>Show entry</source>
        <translation>显示条目</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="18"/>
        <source>Hide entry</source>
        <translation>隐藏条目</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="28"/>
        <source>Remove entry</source>
        <translation>移除条目</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="37"/>
        <source>Hide hidden entries</source>
        <translation>不显示隐藏的条目</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="38"/>
        <source>Show hidden entries</source>
        <translation>显示隐藏的条目</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="47"/>
        <source>Hide bookmarked places</source>
        <translation>隐藏书签位置</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="48"/>
        <source>Show bookmarked places</source>
        <translation>显示书签位置</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="53"/>
        <source>Hide storage devices</source>
        <translation>隐藏存储设备</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="54"/>
        <source>Show storage devices</source>
        <translation>显示存储设备</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsBookmarks.qml" line="13"/>
        <source>show bookmarks</source>
        <translation>显示书签</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsBookmarks.qml" line="17"/>
        <source>show devices</source>
        <translation>显示设备</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsBookmarks.qml" line="22"/>
        <source>show temporary devices</source>
        <translation>显示临时设备</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="8"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="15"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="25"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="56"/>
        <source>show</source>
        <translation>显示</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="19"/>
        <source>higher resolution</source>
        <translation>更高分辨率</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="24"/>
        <source>blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="29"/>
        <source>mute colors</source>
        <translation>降低色彩饱和度</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="34"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="29"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="61"/>
        <source>scale and crop</source>
        <translation>缩放并裁剪</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="41"/>
        <source>color intensity</source>
        <translation>色彩强度</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="9"/>
        <source>Thumbnails</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="36"/>
        <source>size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="38"/>
        <source>independent size</source>
        <translation>独立大小</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="44"/>
        <source>follow global size</source>
        <translation>跟随全局大小</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="53"/>
        <source>folder thumbnails</source>
        <translation>文件夹缩略图</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="68"/>
        <source>autoload</source>
        <translation>自动加载</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="77"/>
        <source>enable autoload</source>
        <translation>启用自动加载</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="81"/>
        <source>sort thumbnail by:</source>
        <translation>缩略图排序依据：</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="84"/>
        <source>same as main view</source>
        <translation>与主视图相同</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="91"/>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="98"/>
        <source>natural name</source>
        <translation>自然名称</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="105"/>
        <source>time modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="112"/>
        <source>file size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="119"/>
        <source>file type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="126"/>
        <source>sort order:</source>
        <translation>排序顺序：</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="128"/>
        <source>ascending</source>
        <translation>升序</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="135"/>
        <source>descending</source>
        <translation>降序</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="145"/>
        <source>loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="149"/>
        <source>enable loop</source>
        <translation>启用循环</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="154"/>
        <source>timeout</source>
        <translation>间隔</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="162"/>
        <source>1 second</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="168"/>
        <source>half a second</source>
        <translation>半秒</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="8"/>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="13"/>
        <source>layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="15"/>
        <source>list view</source>
        <translation>列表视图</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="22"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="74"/>
        <source>grid view</source>
        <translation>网格视图</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="27"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="78"/>
        <source>masonry view</source>
        <translation>瀑布流视图</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="34"/>
        <source>drag and drop</source>
        <translation>拖放</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="36"/>
        <source>enable for list view</source>
        <translation>在列表视图中启用</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="40"/>
        <source>enable for grid view</source>
        <translation>在网格视图中启用</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="44"/>
        <source>enable for masonry view</source>
        <translation>在瀑布流视图中启用</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="48"/>
        <source>enable for bookmarks</source>
        <translation>在书签中启用</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="56"/>
        <source>padding</source>
        <translation>内边距</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="72"/>
        <source>filename labels</source>
        <translation>文件名标签</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="84"/>
        <source>select with single click</source>
        <translation>单击即选中</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="88"/>
        <source>remember selections</source>
        <translation>记住选择</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="92"/>
        <source>hidden files</source>
        <translation>隐藏文件</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="96"/>
        <source>tooltips</source>
        <translation>工具提示</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="103"/>
        <source>restore previous folder</source>
        <translation>恢复上次的文件夹</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksFiletypes.qml" line="38"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksFiletypes.qml" line="46"/>
        <source>All supported images</source>
        <translation>所有支持的图像</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="12"/>
        <source>reverse order</source>
        <translation>倒序</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="13"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="16"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="13"/>
        <source>Natural Name</source>
        <translation>自然名称</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="14"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="16"/>
        <source>Time modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="14"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="17"/>
        <source>File size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="15"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="17"/>
        <source>File type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="26"/>
        <source>Sort by: </source>
        <translation>排序方式： </translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksZoom.qml" line="25"/>
        <source>Zoom:</source>
        <translation>缩放：</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksZoom.qml" line="29"/>
        <source>Adjust size of files and folders</source>
        <translation>调整文件和文件夹的大小</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="253"/>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="508"/>
        <source>it cannot be opened: %1</source>
        <translation>无法打开：%1</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="514"/>
        <source>it is larger than %1 MB</source>
        <translation>大于 %1 MB</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="524"/>
        <source>it is damaged at line %1, column %2: %3</source>
        <translation>在第 %1 行第 %2 列已损坏：%3</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="531"/>
        <source>it is not a bookmarks file</source>
        <translation>不是书签文件</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="578"/>
        <source>The change could not be stored, %1. The bookmarks file is left as it is: %2</source>
        <translation>无法保存更改，%1。书签文件保持原样：%2</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="692"/>
        <source>The bookmarks file cannot be read, %1. It is left as it is: %2</source>
        <translation>无法读取书签文件，%1。文件保持原样：%2</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="729"/>
        <source>Only the first %1 of %2 bookmarks are shown.</source>
        <translation>仅显示 %2 个书签中的前 %1 个。</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="732"/>
        <source>%1 bookmarks with an address longer than %2 characters are left out.</source>
        <translation>已略去 %1 个地址长度超过 %2 个字符的书签。</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="736"/>
        <source>Titles longer than %1 characters are shown shortened.</source>
        <translation>超过 %1 个字符的标题将缩短显示。</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="751"/>
        <source>Home</source>
        <translation>主文件夹</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMFileDeleteConfirm.qml" line="88"/>
        <source>Are you sure?</source>
        <translation>确定吗？</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMFileDeleteConfirm.qml" line="97"/>
        <source>Are you sure you want to do this???</source>
        <translation>您确定要这样做吗？？？</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="13"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="19"/>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="26"/>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="32"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="38"/>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="44"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="49"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="48"/>
        <source>permission denied</source>
        <translation>权限被拒绝</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="50"/>
        <source>the drive is read-only</source>
        <translation>驱动器为只读</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="53"/>
        <source>no space left on the drive</source>
        <translation>驱动器上没有剩余空间</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="55"/>
        <source>no such file or folder</source>
        <translation>没有该文件或文件夹</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="57"/>
        <source>a part of the path is not a folder</source>
        <translation>路径的一部分不是文件夹</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="59"/>
        <source>a folder is in the way</source>
        <translation>有文件夹阻挡</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="61"/>
        <source>the name is too long</source>
        <translation>名称过长</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="63"/>
        <source>a file of that name exists already</source>
        <translation>已存在同名文件</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="65"/>
        <source>the drive reported a read or write error</source>
        <translation>驱动器报告了读写错误</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="67"/>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="69"/>
        <source>no free name in the trash</source>
        <translation>回收站中没有可用的名称</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="71"/>
        <source>the system gave no reason</source>
        <translation>系统未给出原因</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="537"/>
        <source>the trash cannot be used</source>
        <translation>无法使用回收站</translation>
    </message>
</context>
<context>
    <name>filefoldermodel</name>
    <message>
        <location filename="../qml/image/LMImage.qml" line="356"/>
        <source>Folder could not be opened!</source>
        <translation>无法打开文件夹！</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="161"/>
        <source>No permission to open the folder %1</source>
        <translation>没有打开文件夹 %1 的权限</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="162"/>
        <source>The folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="165"/>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="167"/>
        <source>No permission to read the folder %1</source>
        <translation>没有读取文件夹 %1 的权限</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="355"/>
        <source>Files left out</source>
        <translation>已略去的文件</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="356"/>
        <source>These names in %1 are not valid UTF-8 and cannot be opened: %2</source>
        <translation>%1 中的以下名称不是有效的 UTF-8，无法打开：%2</translation>
    </message>
</context>
<context>
    <name>filemanagement</name>
    <message>
        <location filename="../qml/actions/LMCopy.qml" line="7"/>
        <source>Copy here</source>
        <translation>复制到此处</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMCopy.qml" line="8"/>
        <source>An error occured, file could not be copied.</source>
        <translation>出现错误，无法复制文件。</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="9"/>
        <source>Delete?</source>
        <translation>删除？</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="10"/>
        <source>Are you sure you want to delete this file?</source>
        <translation>确定要删除此文件吗？</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="11"/>
        <source>You can either move the file to trash (Enter) from where you can restore it again, or you can delete it permanently (Shift+Enter).</source>
        <translation>您可以将文件移至回收站（Enter），之后可从回收站恢复；也可以将其永久删除（Shift+Enter）。</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="13"/>
        <source>Move to trash</source>
        <translation>移至回收站</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="15"/>
        <source>Delete permanently</source>
        <translation>永久删除</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="35"/>
        <location filename="../qml/actions/LMFileTransfer.qml" line="43"/>
        <location filename="../qml/actions/LMRename.qml" line="47"/>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="305"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="36"/>
        <source>An error occured, file could not be moved to trash (%1).</source>
        <translation>出现错误，无法将文件移至回收站（%1）。</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="37"/>
        <source>An error occured, file could not be deleted permanently (%1).</source>
        <translation>出现错误，无法永久删除文件（%1）。</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMMove.qml" line="8"/>
        <source>Move here</source>
        <translation>移动到此处</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMMove.qml" line="9"/>
        <source>An error occured, file could not be moved.</source>
        <translation>出现错误，无法移动文件。</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMRename.qml" line="19"/>
        <location filename="../qml/actions/LMRename.qml" line="134"/>
        <source>Rename file</source>
        <translation>重命名文件</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMRename.qml" line="59"/>
        <source>Unable to continue, a file with the target filename already exists.</source>
        <translation>无法继续，已存在同名的目标文件。</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMRename.qml" line="66"/>
        <source>An error occured, file could not be renamed.</source>
        <translation>出现错误，无法重命名文件。</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMRename.qml" line="162"/>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="161"/>
        <source>File successfully deleted</source>
        <translation>文件已成功删除</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="165"/>
        <source>File successfully moved to trash</source>
        <translation>文件已成功移至回收站</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="162"/>
        <source>Could not delete file (%1)</source>
        <translation>无法删除文件（%1）</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="166"/>
        <source>Could not move file to trash (%1)</source>
        <translation>无法将文件移至回收站（%1）</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="292"/>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="307"/>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="295"/>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="303"/>
        <source>Trash</source>
        <translation>回收站</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="303"/>
        <source>Nothing to restore</source>
        <translation>没有可恢复的内容</translation>
    </message>
</context>
<context>
    <name>filter</name>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="14"/>
        <source>Filter images in current directory</source>
        <translation>筛选当前目录中的图像</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="46"/>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="56"/>
        <source>Remove filter</source>
        <translation>移除筛选</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="221"/>
        <source>No matches found</source>
        <translation>未找到匹配项</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="222"/>
        <source>No files match the requested filter.</source>
        <translation>没有文件符合所请求的筛选条件。</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="286"/>
        <source>To filter by file extension, start the term with a dot. Setting the width or height of the resolution to 0 ignores that dimension.</source>
        <translation>要按文件扩展名筛选，请以点号开头输入。将分辨率的宽度或高度设为 0 则忽略该维度。</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="304"/>
        <source>File name/extension:</source>
        <translation>文件名/扩展名：</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="317"/>
        <source>Enter terms</source>
        <translation>输入关键词</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="326"/>
        <source>Image Resolution</source>
        <translation>图像分辨率</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="339"/>
        <location filename="../qml/actions/LMFilter.qml" line="396"/>
        <source>greater than</source>
        <translation>大于</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="339"/>
        <location filename="../qml/actions/LMFilter.qml" line="396"/>
        <source>less than</source>
        <translation>小于</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="382"/>
        <source>File size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="435"/>
        <source>Rating</source>
        <translation>评分</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="445"/>
        <source>at least</source>
        <translation>至少</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="445"/>
        <source>at most</source>
        <translation>至多</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="459"/>
        <source>not rated</source>
        <translation>未评分</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="477"/>
        <source>Please note that filtering by image resolution can take a little while, depending on the number of images in the folder.</source>
        <translation>请注意，按图像分辨率筛选可能需要一些时间，具体取决于文件夹中的图像数量。</translation>
    </message>
</context>
<context>
    <name>find</name>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="12"/>
        <source>Find in current directory</source>
        <translation>在当前目录中查找</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="24"/>
        <source>(no shortcut set)</source>
        <translation>（未设置快捷键）</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="30"/>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="35"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="91"/>
        <source>Enter here a term you want to search for. You can keep jumping to the next match (if any) by activating the shortcut for that action:</source>
        <translation>在此输入要搜索的词。您可以通过激活该操作的快捷键不断跳转到下一个匹配项（如果有）：</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="101"/>
        <source>Enter here your search term</source>
        <translation>在此输入搜索词</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="107"/>
        <source>You can start your search through the button below or by pressing the Enter or Return key. Pressing the Esc key will clear the current search string or, if nothing is entered, hide the search.</source>
        <translation>您可以通过下方的按钮或按 Enter 或回车键开始搜索。按 Esc 键将清除当前搜索内容；如果未输入任何内容，则隐藏搜索。</translation>
    </message>
</context>
<context>
    <name>image</name>
    <message>
        <location filename="../qml/image/components/LMAnimatedImageControls.qml" line="43"/>
        <location filename="../qml/image/components/LMVideoControls.qml" line="97"/>
        <source>Click to play/pause</source>
        <translation>单击以播放/暂停</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMAnimatedImageControls.qml" line="77"/>
        <source>Save current frame to new file</source>
        <extracomment>The frame here refers to one of the images making up an animation of a gif or other animated image</extracomment>
        <translation>将当前帧保存为新文件</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMAnimatedImageControls.qml" line="89"/>
        <source>Lock left/right arrow keys to frame navigation</source>
        <translation>将左/右方向键锁定为帧导航</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="33"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="24"/>
        <source>Lock left/right arrow keys to page navigation</source>
        <translation>将左/右方向键锁定为翻页</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="79"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="41"/>
        <location filename="../qml/image/components/LMVideoControls.qml" line="265"/>
        <source>Unlock arrow keys</source>
        <translation>解锁方向键</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="80"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="42"/>
        <location filename="../qml/image/components/LMVideoControls.qml" line="266"/>
        <source>Lock arrow keys</source>
        <translation>锁定方向键</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="85"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="47"/>
        <source>Viewer mode</source>
        <translation>阅读模式</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="91"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="53"/>
        <location filename="../qml/image/components/LMVideoControls.qml" line="272"/>
        <source>Reset position</source>
        <translation>重置位置</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="96"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="58"/>
        <source>Hide controls</source>
        <translation>隐藏控件</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="45"/>
        <source>Nothing found</source>
        <translation>未找到任何内容</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="46"/>
        <source>No bar/QR codes found.</source>
        <translation>未找到条形码/二维码。</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="48"/>
        <location filename="../qml/image/components/LMBarCodes.qml" line="51"/>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="49"/>
        <source>1 bar/QR code found.</source>
        <translation>找到 1 个条形码/二维码。</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="52"/>
        <source>%1 bar/QR codes found.</source>
        <translation>找到 %1 个条形码/二维码。</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="32"/>
        <source>Go to first page</source>
        <translation>转到第一页</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="45"/>
        <source>Go to previous page</source>
        <translation>转到上一页</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="58"/>
        <source>Go to next page</source>
        <translation>转到下一页</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="69"/>
        <source>Go to last page</source>
        <translation>转到最后一页</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="82"/>
        <source>Page %1/%2</source>
        <translation>第 %1/%2 页</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="99"/>
        <source>Click to enter viewer mode</source>
        <translation>单击进入阅读模式</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="108"/>
        <source>Minimap</source>
        <translation>小地图</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="153"/>
        <source>Very small minimap</source>
        <translation>小地图（极小）</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="157"/>
        <source>Small minimap</source>
        <translation>小地图（小）</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="161"/>
        <source>Normal minimap</source>
        <translation>小地图（普通）</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="165"/>
        <source>Large minimap</source>
        <translation>小地图（大）</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="169"/>
        <source>Very large minimap</source>
        <translation>小地图（极大）</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="174"/>
        <source>Hide minimap</source>
        <translation>隐藏小地图</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMotionPhotoControls.qml" line="44"/>
        <source>Toggle autoplay</source>
        <translation>切换自动播放</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMotionPhotoControls.qml" line="55"/>
        <source>Play/Pause motion photo</source>
        <translation>播放/暂停动态照片</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMPhotoSphereControls.qml" line="40"/>
        <source>Lock arrow keys to moving photo sphere</source>
        <translation>将方向键锁定为移动全景球</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="54"/>
        <source>Lock left/right arrow keys to jumping forwards/backwards 5 seconds</source>
        <translation>将左/右方向键锁定为前进/后退 5 秒</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="174"/>
        <source>Volume:</source>
        <translation>音量：</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="175"/>
        <source>Click to mute/unmute</source>
        <translation>单击以静音/取消静音</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="255"/>
        <source>Pause video</source>
        <translation>暂停视频</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="255"/>
        <source>Play video</source>
        <translation>播放视频</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="260"/>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="260"/>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <location filename="../qml/image/imageitems/LMImageAnimated.qml" line="146"/>
        <source>The frame was not saved</source>
        <translation>未保存该帧</translation>
    </message>
</context>
<context>
    <name>imageprovider</name>
    <message>
        <location filename="../qml/image/imageitems/LMImageLoadError.qml" line="12"/>
        <location filename="../cplusplus/images/provider/lmc_providerfull.cpp" line="218"/>
        <source>Image failed to load!</source>
        <translation>图像加载失败！</translation>
    </message>
    <message>
        <location filename="../qml/image/imageitems/LMImageNormal.qml" line="110"/>
        <source>The image is incomplete</source>
        <translation>图像不完整</translation>
    </message>
    <message>
        <location filename="../qml/image/imageitems/LMVideoQt.qml" line="139"/>
        <source>The video could not be played.</source>
        <translation>无法播放该视频。</translation>
    </message>
    <message>
        <location filename="../qml/image/imageitems/LMVideoQt.qml" line="248"/>
        <source>Video failed to load!</source>
        <translation>视频加载失败！</translation>
    </message>
    <message>
        <location filename="../cplusplus/images/provider/lmc_asyncimageresponsethumb.cpp" line="149"/>
        <location filename="../cplusplus/images/provider/lmc_providerfull.cpp" line="138"/>
        <source>File failed to load, it does not exist!</source>
        <translation>文件加载失败，文件不存在！</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptscolorprofiles.cpp" line="369"/>
        <source>Application of color profile failed.</source>
        <translation>应用颜色配置文件失败。</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptscolorprofiles.cpp" line="377"/>
        <source>Application of color profiles failed repeatedly. Support for color spaces will be disabled, but can be enabled again in the settings manager.</source>
        <translation>多次应用颜色配置文件失败。将禁用色彩空间支持，但可在设置管理器中重新启用。</translation>
    </message>
</context>
<context>
    <name>logging</name>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="20"/>
        <source>Log/Debug</source>
        <translation>日志/调试</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="99"/>
        <source>Debug/Log</source>
        <translation>调试/日志</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="137"/>
        <source>enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="162"/>
        <source>copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="166"/>
        <source>save to file</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="173"/>
        <source>Saving failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="174"/>
        <source>The log could not be saved to this file:</source>
        <translation>无法将日志保存到此文件：</translation>
    </message>
</context>
<context>
    <name>mapexplorer</name>
    <message>
        <location filename="../qml/mapexplorer/LMMapExplorer.qml" line="12"/>
        <source>Map explorer</source>
        <translation>地图浏览器</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="280"/>
        <source>Zoom to location</source>
        <translation>缩放到该位置</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="284"/>
        <source>Load image</source>
        <translation>加载图像</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="288"/>
        <source>Copy location to clipboard</source>
        <translation>复制位置到剪贴板</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="300"/>
        <source>no images with location data in current folder</source>
        <translation>当前文件夹中没有带位置数据的图像</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="312"/>
        <source>no images in currently visible area</source>
        <translation>当前可见区域内没有图像</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImagesTweaks.qml" line="23"/>
        <source>Image zoom:</source>
        <translation>图像缩放：</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImagesTweaks.qml" line="48"/>
        <source>scale and crop thumbnails</source>
        <translation>缩放并裁剪缩略图</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMap.qml" line="229"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMap.qml" line="407"/>
        <source>Copy location to clipboard:</source>
        <translation>复制位置到剪贴板：</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMap.qml" line="398"/>
        <source>Click to show a menu for copying location to clipboard.</source>
        <translation>单击以显示用于复制位置到剪贴板的菜单。</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMapTweaks.qml" line="29"/>
        <source>Map zoom:</source>
        <translation>地图缩放：</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMapTweaks.qml" line="53"/>
        <source>Reset view</source>
        <translation>重置视图</translation>
    </message>
    <message>
        <location filename="../cplusplus/mapexplorer/lmc_maptiles.cpp" line="74"/>
        <location filename="../cplusplus/mapexplorer/lmc_maptiles.cpp" line="117"/>
        <source>No usable map tile server is set</source>
        <translation>未设置可用的地图瓦片服务器</translation>
    </message>
    <message>
        <location filename="../cplusplus/mapexplorer/lmc_maptiles.cpp" line="394"/>
        <source>Map tiles could not be loaded from %1</source>
        <translation>无法从 %1 加载地图瓦片</translation>
    </message>
</context>
<context>
    <name>metadata</name>
    <message>
        <location filename="../qml/elements/LMMetaDataEntry.qml" line="15"/>
        <source>Copy value to clipboard</source>
        <translation>复制值到剪贴板</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModern.qml" line="188"/>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="57"/>
        <source>No file loaded</source>
        <translation>未加载文件</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="68"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="89"/>
        <source>Dimensions</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="73"/>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="78"/>
        <source>File size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="83"/>
        <source>File type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="91"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="126"/>
        <source>Make</source>
        <translation>制造商</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="96"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="131"/>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="101"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="136"/>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="109"/>
        <source>Time Photo was Taken</source>
        <translation>拍摄时间</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="114"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="144"/>
        <source>Exposure Time</source>
        <translation>曝光时间</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="119"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="149"/>
        <source>Flash</source>
        <translation>闪光灯</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="129"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="159"/>
        <source>Scene Type</source>
        <translation>场景类型</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="134"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="164"/>
        <source>Focal Length</source>
        <translation>焦距</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="139"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="169"/>
        <source>F Number</source>
        <translation>光圈值</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="144"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="174"/>
        <source>Light Source</source>
        <translation>光源</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="152"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="182"/>
        <source>Keywords</source>
        <translation>关键词</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="157"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="187"/>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="162"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="192"/>
        <source>Copyright</source>
        <translation>版权</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="171"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="100"/>
        <source>GPS Position</source>
        <translation>GPS 位置</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="174"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="103"/>
        <source>Click to copy value to clipboard, Ctrl+Click to open location in online map service</source>
        <translation>单击以复制值到剪贴板，Ctrl+单击以在在线地图服务中打开位置</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="23"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedMenu.qml" line="16"/>
        <source>Metadata</source>
        <translation>元数据</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="33"/>
        <source>GPS map</source>
        <translation>GPS 地图</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="62"/>
        <source>Adjust height dynamically</source>
        <translation>动态调整高度</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="72"/>
        <source>Reset size to default</source>
        <translation>重置为默认大小</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="10"/>
        <source>Window buttons</source>
        <translation>窗口按钮</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="79"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="84"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="94"/>
        <source>Image #</source>
        <translation>图像编号</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="111"/>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="118"/>
        <source>Last modified</source>
        <translation>最后修改</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="30"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedMenu.qml" line="24"/>
        <source>Visible labels</source>
        <translation>可见标签</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedMenu.qml" line="28"/>
        <source>Map service</source>
        <translation>地图服务</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="277"/>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="277"/>
        <source>The star rating could not be saved.</source>
        <translation>无法保存星级评分。</translation>
    </message>
</context>
<context>
    <name>navigate</name>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="58"/>
        <source>Navigate to previous image in folder</source>
        <translation>转到文件夹中的上一张图像</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="72"/>
        <source>Navigate to next image in folder</source>
        <translation>转到文件夹中的下一张图像</translation>
    </message>
</context>
<context>
    <name>navigation</name>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="113"/>
        <source>No next sibling found.</source>
        <translation>未找到下一个同级项。</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="114"/>
        <source>No previous sibling found.</source>
        <translation>未找到上一个同级项。</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="265"/>
        <source>Nothing found</source>
        <translation>未找到任何内容</translation>
    </message>
</context>
<context>
    <name>other</name>
    <message>
        <location filename="../qml/LMMainWindow.qml" line="634"/>
        <source>This is a beta release and is intended for testing only.</source>
        <translation>这是测试版，仅供测试使用。</translation>
    </message>
    <message>
        <location filename="../qml/other/LMBackgroundMessageModern.qml" line="20"/>
        <source>Thumbnails</source>
        <extracomment>Label shown at start-up before a file is loaded</extracomment>
        <translation>缩略图</translation>
    </message>
    <message>
        <location filename="../qml/other/LMBackgroundMessageModern.qml" line="22"/>
        <source>Main menu</source>
        <extracomment>Label shown at start-up before a file is loaded</extracomment>
        <translation>主菜单</translation>
    </message>
    <message>
        <location filename="../qml/other/LMBackgroundMessageModern.qml" line="24"/>
        <source>Metadata</source>
        <extracomment>Label shown at start-up before a file is loaded</extracomment>
        <translation>元数据</translation>
    </message>
    <message>
        <location filename="../qml/other/LMStartMessageModern.qml" line="84"/>
        <location filename="../qml/other/integrated/LMBackgroundMessageIntegrated.qml" line="93"/>
        <source>Open a file</source>
        <extracomment>Part of the message shown in the main view before any image is loaded</extracomment>
        <translation>打开文件</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="91"/>
        <source>Exit face tagging mode</source>
        <translation>退出人脸标记模式</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="93"/>
        <source>Exit photo sphere</source>
        <translation>退出全景球</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="94"/>
        <source>Enter photo sphere</source>
        <translation>进入全景球</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="96"/>
        <source>Exit viewer mode</source>
        <translation>退出阅读模式</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="97"/>
        <source>Enter viewer mode</source>
        <translation>进入阅读模式</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="114"/>
        <source>Click anywhere to open a file</source>
        <translation>单击任意位置以打开文件</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="118"/>
        <source>Select a file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="142"/>
        <source>Specify zoom level</source>
        <translation>指定缩放级别</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="96"/>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="99"/>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="151"/>
        <source>&amp;Open (browse images)</source>
        <translation>打开（浏览图像）(&amp;O)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="104"/>
        <source>&amp;Settings manager</source>
        <translation>设置管理器(&amp;S)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="111"/>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="120"/>
        <source>&amp;Navigation</source>
        <translation>导航(&amp;N)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="124"/>
        <source>&amp;Next</source>
        <translation>下一张(&amp;N)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="131"/>
        <source>&amp;Previous</source>
        <translation>上一张(&amp;P)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="138"/>
        <source>&amp;Last</source>
        <translation>最后一张(&amp;L)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="144"/>
        <source>&amp;First</source>
        <translation>第一张(&amp;F)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="157"/>
        <source>&amp;Map explorer</source>
        <translation>地图浏览器(&amp;M)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="168"/>
        <source>&amp;Image</source>
        <translation>图像(&amp;I)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="172"/>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="178"/>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="184"/>
        <source>&amp;Move</source>
        <translation>移动(&amp;M)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="190"/>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="197"/>
        <source>&amp;Zoom</source>
        <translation>缩放(&amp;Z)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="201"/>
        <source>&amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="208"/>
        <source>&amp;Out</source>
        <translation>缩小(&amp;O)</translation>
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
        <translation>重置(&amp;R)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="230"/>
        <source>&amp;Rotate</source>
        <translation>旋转(&amp;R)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="234"/>
        <source>90° &amp;clockwise</source>
        <translation>顺时针 90°(&amp;C)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="241"/>
        <source>90° &amp;anticlockwise</source>
        <translation>逆时针 90°(&amp;A)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="256"/>
        <source>&amp;Mirror</source>
        <translation>镜像(&amp;M)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="260"/>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="267"/>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="274"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="283"/>
        <source>&amp;Tag faces</source>
        <translation>标记人脸(&amp;T)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="289"/>
        <source>&amp;Copy to clipboard</source>
        <translation>复制到剪贴板(&amp;C)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="295"/>
        <source>&amp;Detect QR/barcodes</source>
        <translation>检测二维码/条形码(&amp;D)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="305"/>
        <source>&amp;Folder</source>
        <translation>文件夹(&amp;F)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="313"/>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="330"/>
        <source>&amp;Setup</source>
        <translation>配置(&amp;S)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="319"/>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="336"/>
        <source>&amp;Quickstart</source>
        <translation>快速开始(&amp;Q)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="343"/>
        <source>&amp;Find</source>
        <translation>查找(&amp;F)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="349"/>
        <source>&amp;Find next</source>
        <translation>查找下一个(&amp;F)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="355"/>
        <source>&amp;Filter images</source>
        <translation>筛选图像(&amp;F)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="362"/>
        <source>&amp;Streaming (Chromecast)</source>
        <translation>投屏 (Chromecast)(&amp;S)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="368"/>
        <source>&amp;Open in default file manager</source>
        <translation>在默认文件管理器中打开(&amp;O)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="384"/>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="388"/>
        <source>&amp;Online help</source>
        <translation>在线帮助(&amp;O)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="393"/>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="17"/>
        <source>&amp;Extensions</source>
        <translation>扩展(&amp;E)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="20"/>
        <source>Manage extensions</source>
        <translation>管理扩展</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="79"/>
        <source>Show extension</source>
        <translation>显示扩展</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="79"/>
        <source>Toggle extension</source>
        <translation>切换扩展</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="84"/>
        <source>Disable extension</source>
        <translation>禁用扩展</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="84"/>
        <source>Enable extension</source>
        <translation>启用扩展</translation>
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
        <translation>合并到主界面</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMPopoutIcon.qml" line="34"/>
        <location filename="../qml/elements/LMTemplateExtensionFloating.qml" line="282"/>
        <location filename="../qml/elements/LMTemplateExtensionModal.qml" line="172"/>
        <location filename="../qml/elements/LMTemplateModal.qml" line="259"/>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="273"/>
        <source>Move to its own window</source>
        <translation>移到独立窗口</translation>
    </message>
</context>
<context>
    <name>quickinfo</name>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="87"/>
        <source>Click here to show main menu</source>
        <translation>单击此处显示主菜单</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="99"/>
        <source>Click here to not keep window in foreground</source>
        <translation>单击此处取消窗口置顶</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="100"/>
        <source>Click here to keep window in foreground</source>
        <translation>单击此处将窗口置顶</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="111"/>
        <source>Click here to enter fullscreen mode</source>
        <translation>单击此处进入全屏模式</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="112"/>
        <source>Click here to exit fullscreen mode</source>
        <translation>单击此处退出全屏模式</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="122"/>
        <source>Click here to minimize window</source>
        <translation>单击此处最小化窗口</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="134"/>
        <source>Click here to restore window</source>
        <translation>单击此处还原窗口</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="135"/>
        <source>Click here to maximize window</source>
        <translation>单击此处最大化窗口</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="154"/>
        <source>Click here to close Lumento</source>
        <translation>单击此处关闭 Lumento</translation>
    </message>
</context>
<context>
    <name>sendora</name>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="100"/>
        <source>The upload service refused the connection.</source>
        <translation>上传服务拒绝了连接。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="101"/>
        <source>The address of the upload service was not found.</source>
        <translation>找不到上传服务的地址。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="102"/>
        <source>The upload service did not answer in time.</source>
        <translation>上传服务未及时响应。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="103"/>
        <source>No secure connection to the upload service could be made: its certificate is not trusted.</source>
        <translation>无法与上传服务建立安全连接：其证书不受信任。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="104"/>
        <source>The upload service denied the upload. The client id may be wrong.</source>
        <translation>上传服务拒绝了上传。客户端 ID 可能有误。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="107"/>
        <source>The upload ended without an answer.</source>
        <translation>上传结束，但未收到响应。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="109"/>
        <source>The upload service&apos;s answer was far too large to be one; it was not read.</source>
        <translation>上传服务的响应过大，不可能是有效响应；未读取该响应。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="111"/>
        <source>The upload service returned a link that is not an https:// address; it is neither shown nor kept.</source>
        <translation>上传服务返回的链接不是 https:// 地址；既不会显示也不会保留。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="112"/>
        <source>The upload failed (network error %1).</source>
        <translation>上传失败（网络错误 %1）。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="118"/>
        <source>This computer is not connected to a network.</source>
        <translation>此计算机未连接到网络。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="120"/>
        <source>The upload service could not be reached, or its certificate is not trusted.</source>
        <translation>无法连接到上传服务，或其证书不受信任。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="122"/>
        <source>The upload service gave an answer that could not be understood.</source>
        <translation>上传服务返回了无法理解的响应。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="124"/>
        <source>Uploading is not available: the extension&apos;s library is missing.</source>
        <translation>无法上传：缺少该扩展的库。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="127"/>
        <source>There is no file to upload.</source>
        <translation>没有可上传的文件。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="128"/>
        <source>The file could not be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="129"/>
        <source>Another upload is still running.</source>
        <translation>另一个上传仍在进行中。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="130"/>
        <source>The addresses of the upload service must begin with https://.</source>
        <translation>上传服务的地址必须以 https:// 开头。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="132"/>
        <source>The upload could not start.</source>
        <translation>无法开始上传。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="135"/>
        <source>The upload was cancelled.</source>
        <translation>上传已取消。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="139"/>
        <source>The upload service did not accept the image.</source>
        <translation>上传服务未接受该图像。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="204"/>
        <source>Uploading the image to %1...</source>
        <translation>正在将图像上传到 %1...</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="205"/>
        <source>The image was uploaded.</source>
        <translation>图像已上传。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="253"/>
        <source>Link copied</source>
        <translation>已复制链接</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="254"/>
        <location filename="../sendora/extension/qml/SendoraHistoryRow.qml" line="64"/>
        <source>Copy link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="268"/>
        <source>Past uploads</source>
        <translation>上传记录</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="276"/>
        <source>Delete all</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="283"/>
        <source>Nothing was uploaded yet.</source>
        <translation>尚未上传任何内容。</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/SendoraHistoryRow.qml" line="71"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/SendoraSettings.qml" line="26"/>
        <source>Address of the upload service</source>
        <translation>上传服务的地址</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/SendoraSettings.qml" line="27"/>
        <source>Address that hands out the client id</source>
        <translation>分发客户端 ID 的地址</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/SendoraSettings.qml" line="28"/>
        <source>Client id (empty: asked of the address above)</source>
        <translation>客户端 ID（留空：向上方地址获取）</translation>
    </message>
</context>
<context>
    <name>settingsmanager</name>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="416"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="318"/>
        <source>music volume during videos with audio:</source>
        <translation>播放有声视频时的音乐音量：</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="421"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="323"/>
        <source>mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="421"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="323"/>
        <source>lower</source>
        <translation>降低</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="422"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="324"/>
        <source>leave unchanged</source>
        <translation>保持不变</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="444"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="341"/>
        <source>No music files selected</source>
        <translation>未选择音乐文件</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="522"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="409"/>
        <source>Move file up one position</source>
        <translation>将文件上移一位</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="533"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="420"/>
        <source>Move file down one position</source>
        <translation>将文件下移一位</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="543"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="429"/>
        <source>Delete this file from the list</source>
        <translation>从列表中删除此文件</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="554"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="439"/>
        <source>Add music files</source>
        <translation>添加音乐文件</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="560"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="446"/>
        <source>shuffle order</source>
        <translation>随机顺序</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMAdvancedSlider.qml" line="188"/>
        <source>Enter a value</source>
        <translation>输入数值</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMAdvancedSlider.qml" line="215"/>
        <source>Click to edit</source>
        <translation>单击以编辑</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="10"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="16"/>
        <source>dimensions</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="11"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="15"/>
        <source>image #/#</source>
        <translation>图像编号/总数</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="12"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="14"/>
        <source>file size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="13"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="13"/>
        <source>file type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="14"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="27"/>
        <source>make</source>
        <translation>制造商</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="15"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="28"/>
        <source>model</source>
        <translation>型号</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="16"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="30"/>
        <source>software</source>
        <translation>软件</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="17"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="31"/>
        <source>time photo was taken</source>
        <translation>拍摄时间</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="18"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="18"/>
        <source>exposure time</source>
        <translation>曝光时间</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="19"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="19"/>
        <source>flash</source>
        <translation>闪光灯</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="21"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="29"/>
        <source>scene type</source>
        <translation>场景类型</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="22"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="20"/>
        <source>focal length</source>
        <translation>焦距</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="23"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="21"/>
        <source>f-number</source>
        <translation>光圈值</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="24"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="25"/>
        <source>light source</source>
        <translation>光源</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="25"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="24"/>
        <source>keywords</source>
        <translation>关键词</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="26"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="26"/>
        <source>location</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="27"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="17"/>
        <source>copyright</source>
        <translation>版权</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="28"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="22"/>
        <source>GPS position</source>
        <translation>GPS 位置</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="98"/>
        <source>fit thumbnails</source>
        <translation>适应缩略图</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="109"/>
        <source>scale and crop thumbnails</source>
        <translation>缩放并裁剪缩略图</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="120"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="141"/>
        <source>same height, varying width</source>
        <translation>高度相同，宽度不同</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="131"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="150"/>
        <source>keep small thumbnails small</source>
        <translation>小缩略图保持原尺寸</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="146"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="302"/>
        <source>hide when not needed</source>
        <translation>不需要时隐藏</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="157"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="309"/>
        <source>always keep visible</source>
        <translation>始终保持可见</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="168"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="316"/>
        <source>hide when zoomed in</source>
        <translation>放大时隐藏</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="181"/>
        <source>show filename labels</source>
        <translation>显示文件名标签</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="192"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="110"/>
        <source>show tooltips</source>
        <translation>显示工具提示</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="208"/>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="78"/>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="131"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="76"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedMenu.qml" line="32"/>
        <source>Manage in settings manager</source>
        <translation>在设置管理器中管理</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="37"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="337"/>
        <source>hide behind screen edge</source>
        <translation>隐藏在屏幕边缘后</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="49"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="346"/>
        <source>use floating element</source>
        <translation>使用浮动元素</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="71"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="17"/>
        <source>show</source>
        <translation>显示</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="83"/>
        <source>manage window</source>
        <translation>管理窗口</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="90"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="29"/>
        <source>visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="95"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="32"/>
        <source>always</source>
        <translation>始终</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="102"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="46"/>
        <source>cursor move</source>
        <translation>光标移动时</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="109"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="60"/>
        <source>cursor near top edge</source>
        <translation>光标靠近顶部边缘时</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="115"/>
        <source>position</source>
        <extracomment>The position here refers to the position of the statusinfo, where along the top edge of the window it should be aligned along</extracomment>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="117"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="252"/>
        <source>top left</source>
        <translation>左上</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="121"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="252"/>
        <source>top center</source>
        <translation>中上</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="125"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="252"/>
        <source>top right</source>
        <translation>右上</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="92"/>
        <source>manage sidebar</source>
        <translation>管理侧边栏</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="96"/>
        <source>move to right edge</source>
        <translation>移到右边缘</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="97"/>
        <source>move to left edge</source>
        <translation>移到左边缘</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="101"/>
        <source>close sidebar</source>
        <translation>关闭侧边栏</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsConfirmUnsaved.qml" line="75"/>
        <source>Unsaved changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsConfirmUnsaved.qml" line="85"/>
        <source>The settings on this page have changed. Do you want to apply or discard them?</source>
        <translation>此页面上的设置已更改。要应用还是放弃这些更改？</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsConfirmUnsaved.qml" line="95"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsConfirmUnsaved.qml" line="99"/>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="13"/>
        <source>Settings Manager</source>
        <translation>设置管理器</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="133"/>
        <source>Apply changes</source>
        <translation>应用更改</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="140"/>
        <source>Revert changes</source>
        <translation>还原更改</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="509"/>
        <source>auto-save</source>
        <translation>自动保存</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="520"/>
        <source>compact</source>
        <translation>紧凑</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="691"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="273"/>
        <source>Toggle a category</source>
        <translation>切换类别</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="693"/>
        <source>images</source>
        <translation>图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="693"/>
        <source>archives</source>
        <translation>压缩包</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="694"/>
        <source>documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="694"/>
        <source>videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="699"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="278"/>
        <source>Toggle a plugin</source>
        <translation>切换插件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="29"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="21"/>
        <source>Interface</source>
        <translation>界面</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="30"/>
        <source>Image view</source>
        <translation>图像视图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="31"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="13"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="354"/>
        <source>Thumbnails</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="32"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="75"/>
        <source>File types</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="33"/>
        <source>Keyboard &amp; Mouse</source>
        <translation>键盘和鼠标</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="34"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="73"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="92"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="94"/>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="35"/>
        <source>Extensions</source>
        <translation>扩展</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="36"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="22"/>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="40"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="53"/>
        <source>Overall Interface</source>
        <translation>整体界面</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="41"/>
        <source>Window mode</source>
        <translation>窗口模式</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="42"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="191"/>
        <source>Window buttons</source>
        <translation>窗口按钮</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="43"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="149"/>
        <source>Accent color</source>
        <translation>强调色</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="44"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="54"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="62"/>
        <source>Font weight</source>
        <translation>字体粗细</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="45"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="55"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="147"/>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="46"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="56"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="51"/>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="47"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="107"/>
        <source>Popout</source>
        <translation>弹出窗口</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="48"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="120"/>
        <source>Edges</source>
        <translation>边缘</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="49"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="57"/>
        <source>Context Menu</source>
        <translation>右键菜单</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="50"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="58"/>
        <source>Status Info</source>
        <translation>状态信息</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="62"/>
        <source>Look</source>
        <translation>外观</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="63"/>
        <source>Interaction</source>
        <translation>交互</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="64"/>
        <source>File list</source>
        <translation>文件列表</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="65"/>
        <source>Image processing</source>
        <translation>图像处理</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="66"/>
        <source>Cache and Preloading</source>
        <translation>缓存和预加载</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="67"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="15"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="17"/>
        <source>Metadata</source>
        <translation>元数据</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="68"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="85"/>
        <source>Face tags</source>
        <translation>人脸标记</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="70"/>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="71"/>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="72"/>
        <source>Thumbnail bar</source>
        <translation>缩略图栏</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="76"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="36"/>
        <source>Animated images</source>
        <translation>动态图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="77"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesRAW.qml" line="35"/>
        <source>RAW images</source>
        <translation>RAW 图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="78"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="45"/>
        <source>Archives</source>
        <translation>压缩包</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="79"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="85"/>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="80"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="59"/>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="81"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="36"/>
        <source>Motion/Live photos</source>
        <translation>动态/实况照片</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="82"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="55"/>
        <source>Photo spheres</source>
        <translation>全景球</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="84"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="95"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="620"/>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="85"/>
        <source>External Shortcuts</source>
        <translation>外部快捷键</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="86"/>
        <source>Duplicate Shortcuts</source>
        <translation>重复的快捷键</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="87"/>
        <source>Extra mouse settings</source>
        <translation>额外鼠标设置</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="88"/>
        <source>Extra keyboard settings</source>
        <translation>额外键盘设置</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="90"/>
        <source>Session handling</source>
        <translation>会话处理</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="91"/>
        <source>Tray icon</source>
        <translation>托盘图标</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="97"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="13"/>
        <source>File dialog</source>
        <translation>文件对话框</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="98"/>
        <source>Slideshow</source>
        <translation>幻灯片放映</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="99"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="14"/>
        <source>Map explorer</source>
        <translation>地图浏览器</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/elements/LMSettingFiletypesToggle.qml" line="35"/>
        <source>Click to close</source>
        <translation>单击以关闭</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/elements/LMSettingFiletypesToggle.qml" line="79"/>
        <location filename="../qml/settingsmanager/elements/LMSettingFiletypesToggle.qml" line="110"/>
        <source>Click to enable</source>
        <translation>单击以启用</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/elements/LMSettingFiletypesToggle.qml" line="80"/>
        <source>Click to disable</source>
        <translation>单击以禁用</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/elements/LMSettingsResetButton.qml" line="21"/>
        <source>reset to default values</source>
        <translation>重置为默认值</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsFailedRow.qml" line="64"/>
        <source>Trusted: restart Lumento to use this extension.</source>
        <translation>已信任：重启 Lumento 以使用此扩展。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsFailedRow.qml" line="77"/>
        <source>Trust this extension</source>
        <extracomment>Trust here refers to trusting an unverified extension to run.</extracomment>
        <translation>信任此扩展</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="9"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="10"/>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="11"/>
        <source>Contact</source>
        <translation>联系方式</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="12"/>
        <source>Website:</source>
        <translation>网站：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="13"/>
        <source>Loaded from</source>
        <translation>加载自</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="135"/>
        <source>Trust extension?</source>
        <translation>信任扩展？</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="136"/>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="137"/>
        <source>Are you sure you want to enable this extension? This will take effect the next time you start Lumento.</source>
        <translation>确定要启用此扩展吗？这将在下次启动 Lumento 时生效。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="160"/>
        <source>Extension updated. It stays disabled until the next start of Lumento.</source>
        <translation>扩展已更新。在下次启动 Lumento 之前保持禁用。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="161"/>
        <source>Extension successfully installed.</source>
        <translation>扩展安装成功。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="162"/>
        <source>Extension failed to install.</source>
        <translation>扩展安装失败。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="163"/>
        <source>Extension was not installed.</source>
        <translation>未安装扩展。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="164"/>
        <source>Extensions support not available.</source>
        <translation>扩展支持不可用。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="165"/>
        <source>Extension was installed but not all files could be extracted. It might not work properly.</source>
        <translation>扩展已安装，但并非所有文件都能解压。它可能无法正常工作。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="177"/>
        <source>It is not verified, so it cannot be used yet: trust it above under &quot;Unavailable extensions&quot;, then restart Lumento.</source>
        <translation>该扩展未经验证，因此尚不能使用：请在上方“不可用的扩展”中信任它，然后重启 Lumento。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="178"/>
        <source>It is listed above, disabled: tick it and apply the changes to use it.</source>
        <translation>它已列在上方，处于禁用状态：勾选它并应用更改即可使用。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="211"/>
        <source>Result:</source>
        <translation>结果：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="216"/>
        <source>Available extensions</source>
        <translation>可用的扩展</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="218"/>
        <source>The capabilities of Lumento can be increased with various extensions. Here you can find a list of extensions currently known to Lumento and you can choose which one should be enabled. Some extensions come with additional settings that can be accessed by clicking on their entry. The trust status of an unverified extension that was trusted in the past can also be revoked here.</source>
        <translation>Lumento 的功能可以通过各种扩展来增强。这里列出了 Lumento 当前已知的扩展，您可以选择启用哪些扩展。部分扩展带有额外的设置，单击其条目即可访问。也可以在此撤销过去已信任的未验证扩展的信任状态。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="226"/>
        <source>Note that for non-system extensions the shared library files are not part of the verification!</source>
        <translation>请注意，对于非系统扩展，共享库文件不在验证范围内！</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="241"/>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcuts.qml" line="108"/>
        <source>No extensions installed</source>
        <translation>未安装任何扩展</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="253"/>
        <source>Enable all</source>
        <translation>全部启用</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="262"/>
        <source>Disable all</source>
        <translation>全部禁用</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="280"/>
        <source>Unavailable extensions</source>
        <translation>不可用的扩展</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="282"/>
        <source>These extensions were found in the relevant locations but they failed their verification check. If you know the source of an extension you can manually force-enable any one of them. Note that you need to restart Lumento for an untrusted but allowed extension to be loaded.</source>
        <translation>这些扩展位于相关位置，但未通过验证检查。如果您了解某个扩展的来源，可以手动强制启用其中任何一个。请注意，需要重启 Lumento 才能加载不受信任但已允许的扩展。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="299"/>
        <source>Install extension</source>
        <translation>安装扩展</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="300"/>
        <source>Lumento can be extended with new extensions. Please be careful with where you get any extension and make sure that you trust its origin before installing anything.</source>
        <translation>Lumento 可以通过新扩展进行扩充。请谨慎对待扩展的获取来源，在安装任何内容之前，请确保您信任其来源。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="305"/>
        <source>Select and install extension</source>
        <translation>选择并安装扩展</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManageRow.qml" line="33"/>
        <source>This is a system extension.</source>
        <translation>这是系统扩展。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManageRow.qml" line="88"/>
        <source>Click here to show extension specific settings.</source>
        <translation>单击此处显示该扩展的专属设置。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManageRow.qml" line="109"/>
        <source>Click here to enable/disable extension.</source>
        <translation>单击此处启用/禁用扩展。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManageRow.qml" line="158"/>
        <source>Revoke trust</source>
        <extracomment>Trust here refers to trusting an unverified extension to run.</extracomment>
        <translation>撤销信任</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcuts.qml" line="91"/>
        <source>Extension Shortcuts</source>
        <translation>扩展快捷键</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcuts.qml" line="93"/>
        <source>Every extension can have a shortcut associated with it. Triggering the shortcut will either show/hide the floating extension or show a modal extension. If a shortcut is also in use for any internal function, then that action will have priority and the extension will not be activated.</source>
        <translation>每个扩展都可以关联一个快捷键。触发该快捷键将显示/隐藏浮动扩展，或显示模态扩展。如果某个快捷键同时用于任何内部功能，则该内部操作优先，扩展不会被激活。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcutsRow.qml" line="142"/>
        <source>The chosen shortcut (%1) is already in use by another extension.</source>
        <translation>所选快捷键（%1）已被另一个扩展占用。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcutsRow.qml" line="148"/>
        <source>This shortcut is already in use by another extension and will not do anything.</source>
        <translation>此快捷键已被另一个扩展占用，不会执行任何操作。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcutsRow.qml" line="154"/>
        <source>The chosen shortcut (%1) is already in use internally and cannot be used.</source>
        <translation>所选快捷键（%1）已在内部使用，无法使用。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcutsRow.qml" line="160"/>
        <source>This shortcut is already in use internally and will not do anything.</source>
        <translation>此快捷键已在内部使用，不会执行任何操作。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="38"/>
        <source>Lumento can show controls for animated images that allow for stepping through an animated image frame by frame, jumping to a specific frame, and play/pause the animation. Additionally it is possible to force the left/right arrow keys to load the previous/next frame and/or use the space key to play/pause the animation, no matter what shortcut action is set to these keys.</source>
        <translation>Lumento 可以为动态图像显示控件，用于逐帧浏览动态图像、跳转到指定帧以及播放/暂停动画。此外，无论这些按键设置了哪种快捷键操作，都可以强制让左/右方向键加载上一帧/下一帧，和/或让空格键播放/暂停动画。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="43"/>
        <source>show floating controls for animated images</source>
        <translation>为动态图像显示浮动控件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="49"/>
        <source>use left/right arrow to load previous/next frame</source>
        <translation>使用左/右方向键加载上一帧/下一帧</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="55"/>
        <source>Always use space key to play/pause animation</source>
        <translation>始终使用空格键播放/暂停动画</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="47"/>
        <source>Lumento allows the browsing of all images contained in an archive file (ZIP, RAR, etc.) as if they all are located in a folder. By default, Lumento uses Libarchive for this purpose, but for RAR archives in particular Lumento can call the external tool unrar to load and display the archive and its contents. Note that this requires unrar to be installed and located in your path.</source>
        <translation>Lumento 可以浏览压缩包文件（ZIP、RAR 等）中包含的所有图像，就像它们都位于一个文件夹中一样。默认情况下，Lumento 使用 Libarchive 实现此功能，但对于 RAR 压缩包，Lumento 可以调用外部工具 unrar 来加载并显示压缩包及其内容。请注意，这需要已安装 unrar 且其位于您的 PATH 路径中。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="52"/>
        <source>use external tool: unrar</source>
        <translation>使用外部工具：unrar</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="62"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesFeatureNotice.qml" line="9"/>
        <source>This feature is not supported by your build of Lumento.</source>
        <translation>您所用的 Lumento 版本不支持此功能。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="66"/>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="67"/>
        <source>When an archive is loaded it is possible to browse through the contents of such a file either through floating controls that show up when the archive contains more than one file, or by entering the viewer mode. When the viewer mode is activated all files in the archive are loaded as thumbnails. The viewer mode can be activated by shortcut or through a small button located below the status info and as part of the floating controls.</source>
        <translation>加载压缩包后，可以通过浮动控件（当压缩包包含多个文件时显示）或进入阅读模式来浏览此类文件的内容。激活阅读模式后，压缩包中的所有文件都会以缩略图形式加载。阅读模式可以通过快捷键激活，也可以通过状态信息下方的小按钮或浮动控件中的按钮激活。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="72"/>
        <source>show floating controls for archives</source>
        <translation>为压缩包显示浮动控件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="78"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="97"/>
        <source>use left/right arrow to load previous/next page</source>
        <translation>使用左/右方向键加载上一页/下一页</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="84"/>
        <source>Escape key leaves archive viewer</source>
        <translation>Esc 键退出压缩包阅读器</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="90"/>
        <source>Show button to exit archive viewer</source>
        <translation>显示退出压缩包阅读器的按钮</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="96"/>
        <source>Automatically enter archive viewer</source>
        <translation>自动进入压缩包阅读器</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="102"/>
        <source>Automatically enter comic book viewer</source>
        <translation>自动进入漫画阅读器</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="114"/>
        <source>Loading Archives</source>
        <translation>加载压缩包</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="115"/>
        <source>By default, Lumento loads any archive it can find and checks it for any supported file type. This can take a few seconds with very large archives (multiple Gigabytes). In situations where such large archives are common, it might be preferential to skip over archives of a certain size, or to limit the number of files that are listed from inside the archive.</source>
        <translation>默认情况下，Lumento 会加载它找到的任何压缩包，并检查其中是否有支持的文件类型。对于非常大的压缩包（数 GB），这可能需要几秒钟。如果经常遇到此类大型压缩包，可以跳过超过一定大小的压缩包，或限制从压缩包中列出的文件数量。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="120"/>
        <source>Ignore archives larger than this size:</source>
        <translation>忽略大于此大小的压缩包：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="136"/>
        <source>Do not load more than this many files:</source>
        <translation>最多加载的文件数：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="46"/>
        <source>Lumento can show PDF and Postscript documents alongside your images, you can even enter a multi-page document and browse its pages as if they were images in a folder. The quality setting here - specified in dots per inch (dpi) - affects the resolution and speed of loading such pages.</source>
        <translation>Lumento 可以将 PDF 和 PostScript 文档与图像一同显示，您甚至可以进入多页文档，像浏览文件夹中的图像一样浏览其页面。此处的质量设置以每英寸点数（dpi）为单位，会影响此类页面的分辨率和加载速度。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="52"/>
        <source>quality:</source>
        <translation>质量：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="61"/>
        <source>Escape key leaves document viewer</source>
        <translation>Esc 键退出文档阅读器</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="67"/>
        <source>Show button to exit document viewer</source>
        <translation>显示退出文档阅读器的按钮</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="73"/>
        <source>Automatically enter document viewer</source>
        <translation>自动进入文档阅读器</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="86"/>
        <source>When a document is loaded it is possible to navigate through the pages of such a file either through floating controls that show up when the document contains more than one page, or by entering the viewer mode. When the viewer mode is activated all pages are loaded as thumbnails. The viewer mode can be activated by shortcut or through a small button located below the status info and as part of the floating navigation.</source>
        <translation>加载文档后，可以通过浮动控件（当文档包含多页时显示）或进入阅读模式来浏览此类文件的页面。激活阅读模式后，所有页面都会以缩略图形式加载。阅读模式可以通过快捷键激活，也可以通过状态信息下方的小按钮或浮动导航中的按钮激活。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="91"/>
        <source>show floating controls for documents</source>
        <translation>为文档显示浮动控件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="288"/>
        <source>Enable everything</source>
        <translation>全部启用</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="295"/>
        <source>%1 file formats are enabled across %2 plugins.</source>
        <translation>已在 %2 个插件中启用 %1 种文件格式。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="310"/>
        <source>Search by description or file ending</source>
        <translation>按描述或文件扩展名搜索</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="318"/>
        <source>Search by image library or category</source>
        <translation>按图像库或类别搜索</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="332"/>
        <source>Increase the window size for better seeing all the details.</source>
        <translation>增大窗口尺寸以便更好地查看所有细节。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="493"/>
        <source>Click to disable plugin:</source>
        <translation>单击以禁用插件：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="494"/>
        <source>Click to enable plugin:</source>
        <translation>单击以启用插件：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="496"/>
        <source>format not supported by this plugin</source>
        <translation>此插件不支持该格式</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="38"/>
        <source>Both Apple and Android devices can connect a short video clip to photos. Apple refers to this as Apple Live Photo, and Google refers to it as Motion Photo (or sometimes Micro Video). Apple stores small video files next to the image files that have the same filename but different file ending. Android embeds these video files in the image file. If the former is enabled, Lumento will hide the video files from the file list and automatically load them when the connected image file is loaded. If the latter is enabled Lumento will try to extract and show the video file once the respective image file is loaded. All of this is done asynchronously and should not cause any slowdown. Lumento can also show a small play/pause button in the bottom right corner of the window, and it can force the space bar to always play/pause the detected video.</source>
        <translation>Apple 和 Android 设备都可以为照片附加一段短视频。Apple 称之为 Apple 实况照片（Live Photo），Google 则称之为动态照片（Motion Photo，有时也称 Micro Video）。Apple 将小视频文件存放在图像文件旁边，文件名相同但扩展名不同；Android 则将这些视频文件嵌入图像文件中。启用前者后，Lumento 会在文件列表中隐藏这些视频文件，并在加载对应的图像文件时自动加载它们。启用后者后，Lumento 会在加载相应图像文件时尝试提取并显示其中的视频。所有这些都是异步进行的，不会造成任何卡顿。Lumento 还可以在窗口右下角显示一个小的播放/暂停按钮，并可强制空格键始终播放/暂停检测到的视频。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="48"/>
        <source>Look for Apple Live Photos</source>
        <translation>查找 Apple 实况照片</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="54"/>
        <source>Look for Google Motion Photos</source>
        <translation>查找 Google 动态照片</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="64"/>
        <source>Show small play/pause/autoplay button in bottom right corner of window</source>
        <translation>在窗口右下角显示小的播放/暂停/自动播放按钮</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="70"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="88"/>
        <source>Always use space key to play/pause videos</source>
        <translation>始终使用空格键播放/暂停视频</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesRAW.qml" line="37"/>
        <source>Some RAW images have embedded thumbnail images. If available, Lumento will always use those for generating a thumbnail image. Some embedded thumbnails are even as large as the actual RAW image. In that case, Lumento can simply load those embedded images instead of the full RAW image. This can result in much faster load times.</source>
        <translation>部分 RAW 图像内嵌缩略图。如果可用，Lumento 总是使用它们来生成缩略图。有些内嵌缩略图甚至与实际 RAW 图像一样大。在这种情况下，Lumento 可以直接加载这些内嵌图像，而不加载完整的 RAW 图像，从而大大加快加载速度。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesRAW.qml" line="42"/>
        <source>use embedded image if available</source>
        <translation>如果可用，使用内嵌图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="57"/>
        <source>Lumento can check whether the current image is a photo sphere by analyzing its metadata. If a equirectangular projection is detected, the photo sphere will be loaded instead of a flat image. In addition, the arrow keys can optionally be forced to be used for moving around the sphere regardless of which shortcut actions they are set to. Both partial photo spheres and 360 degree views are supported.</source>
        <translation>Lumento 可以通过分析元数据来检查当前图像是否为全景球。如果检测到等距柱状投影，将加载全景球而不是平面图像。此外，还可以选择强制使用方向键在全景球中移动，而不管这些按键设置了哪种快捷键操作。部分全景球和 360 度全景视图均受支持。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="69"/>
        <source>Enter photo spheres:</source>
        <translation>进入全景球：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="75"/>
        <source>automatically</source>
        <translation>自动</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="75"/>
        <source>through central big button</source>
        <translation>通过中央大按钮</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="76"/>
        <source>never</source>
        <translation>从不</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="83"/>
        <source>show floating controls for photo spheres</source>
        <translation>为全景球显示浮动控件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="89"/>
        <source>use arrow keys for moving around photo spheres</source>
        <translation>使用方向键在全景球中移动</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="95"/>
        <source>Escape key leaves manually entered photo sphere</source>
        <translation>Esc 键退出手动进入的全景球</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="102"/>
        <source>perform short panning animation after loading photo spheres</source>
        <translation>加载全景球后播放短暂的平移动画</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="109"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="98"/>
        <source>All animations are currently disabled globally.</source>
        <translation>当前已全局禁用所有动画。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="61"/>
        <source>Lumento can treat video files the same as image files, as long as the respective video formats are enabled. There are a few settings available for managing how videos behave in Lumento: Whether they should autoplay when loaded, whether they should loop from the beginning when the end is reached, whether to prefer libmpv (if available) or Qt for video playback, and which video thumbnail generator to use.</source>
        <translation>只要启用了相应的视频格式，Lumento 就可以像处理图像文件一样处理视频文件。有几项设置可用于管理视频在 Lumento 中的行为：加载时是否自动播放、播放到结尾时是否从头循环、视频播放优先使用 libmpv（如果可用）还是 Qt，以及使用哪种视频缩略图生成器。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="67"/>
        <source>Autoplay</source>
        <translation>自动播放</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="74"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="219"/>
        <source>Loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="81"/>
        <source>Always use left/right arrow keys to jump back/ahead in videos</source>
        <translation>始终使用左/右方向键在视频中后退/前进</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="99"/>
        <source>Multimedia backend:</source>
        <translation>多媒体后端：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="119"/>
        <source>Video thumbnail generator:</source>
        <translation>视频缩略图生成器：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsColorProfileRow.qml" line="98"/>
        <source>Remove imported color profile</source>
        <translation>移除导入的颜色配置文件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="42"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="154"/>
        <source>Cache</source>
        <translation>缓存</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="44"/>
        <source>Whenever an image is loaded in full, Lumento caches such images in order to greatly improve performance if that same image is shown again soon after. This is done up to a certain memory limit after which the first images in the cache will be removed again to free up the required memory. Depending on the amount of memory available on the system, a higher value can lead to an improved user experience.</source>
        <translation>每当完整加载一张图像时，Lumento 都会缓存该图像，以便在不久后再次显示同一图像时大幅提升性能。缓存会持续到一定的内存上限，超过后将移除缓存中最早的图像以释放所需内存。根据系统可用内存的多少，设置较高的值可以改善使用体验。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="53"/>
        <source>cache size:</source>
        <translation>缓存大小：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="67"/>
        <source>Preloading</source>
        <translation>预加载</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="68"/>
        <source>The number of images in both directions (previous and next) that should be preloaded in the background. Images are not preloaded until the main image has been displayed. This improves navigating through all images in the folder, but the tradeoff is an increased memory consumption. It is recommended to keep this at a low number.</source>
        <translation>在后台向前后两个方向（上一张和下一张）预加载的图像数量。在主图像显示之前不会预加载图像。这可以改善在文件夹中浏览所有图像的体验，但代价是内存占用增加。建议将此值保持在较低水平。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="89"/>
        <source>only current image will be loaded</source>
        <translation>仅加载当前图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="90"/>
        <source>preload 1 image in both directions</source>
        <translation>向两个方向各预加载 1 张图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="91"/>
        <source>preload %1 images in both directions</source>
        <translation>向两个方向各预加载 %1 张图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="87"/>
        <source>Lumento can read face tags stored in its metadata. It offers a great deal of flexibility in how and when the face tags are shown. It is also possible to remove and add face tags using the face tagger interface (accessible through the context menu or by shortcut).</source>
        <translation>Lumento 可以读取元数据中存储的人脸标记，并且在何时以及如何显示人脸标记方面非常灵活。也可以使用人脸标记界面（通过右键菜单或快捷键访问）删除和添加人脸标记。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="94"/>
        <source>show face tags</source>
        <translation>显示人脸标记</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="107"/>
        <source>always show all</source>
        <translation>始终全部显示</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="114"/>
        <source>show one on hover</source>
        <translation>悬停时显示一个</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="121"/>
        <source>show all on hover</source>
        <translation>悬停时全部显示</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="140"/>
        <source>Look of face tags</source>
        <translation>人脸标记外观</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="141"/>
        <source>It is possible to adjust the border shown around tagged faces and the font size used for the displayed name. For the border, not only the width but also the color can be specified.</source>
        <translation>可以调整已标记人脸周围显示的边框以及所显示名称的字号。对于边框，不仅可以指定宽度，还可以指定颜色。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="150"/>
        <source>font size:</source>
        <translation>字号：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="159"/>
        <source>show border around face tags</source>
        <translation>在人脸标记周围显示边框</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="176"/>
        <source>border width:</source>
        <translation>边框宽度：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="185"/>
        <source>color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="47"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="150"/>
        <source>Sort images</source>
        <translation>排序图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="49"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="152"/>
        <source>Images in a folder can be sorted in different ways. Once a folder is loaded it is possible to further sort a folder in several advanced ways using the menu option for sorting.</source>
        <translation>文件夹中的图像可以按不同方式排序。加载文件夹后，还可以使用菜单中的排序选项以多种高级方式进一步排序。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="59"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="160"/>
        <source>Sort by:</source>
        <translation>排序依据：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="65"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="12"/>
        <source>natural name</source>
        <translation>自然名称</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="65"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="67"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="13"/>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="65"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="67"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="13"/>
        <source>time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="66"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="68"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="14"/>
        <source>size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="66"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="68"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="14"/>
        <source>type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="79"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="174"/>
        <source>ascending order</source>
        <translation>升序</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="85"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="180"/>
        <source>descending order</source>
        <translation>降序</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="101"/>
        <source>Looping</source>
        <translation>循环浏览</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="102"/>
        <source>When loading an image Lumento loads all images in the folder as thumbnails for easy navigation. When Lumento reaches the end of the list of files, it can either stop right there or loop back to the other end of the list and keep going.</source>
        <translation>加载图像时，Lumento 会将文件夹中的所有图像加载为缩略图，以便于导航。当 Lumento 到达文件列表末尾时，可以就此停止，也可以循环回到列表的另一端继续浏览。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="109"/>
        <source>Loop around</source>
        <translation>循环浏览</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="88"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="337"/>
        <source>Import color profile</source>
        <translation>导入颜色配置文件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="89"/>
        <source>The color profile could not be imported.</source>
        <translation>无法导入该颜色配置文件。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="152"/>
        <source>Transparency marker</source>
        <translation>透明度标记</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="154"/>
        <source>When an image contains transparent areas, then that area can be left transparent resulting in the background of Lumento to show. Alternatively, it is possible to show a checkerboard pattern behind the image, exposing the transparent areas of an image much clearer.</source>
        <translation>当图像包含透明区域时，可以让该区域保持透明，从而显示 Lumento 的背景。也可以在图像后方显示棋盘格图案，更清楚地显示图像的透明区域。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="161"/>
        <source>show checkerboard pattern</source>
        <translation>显示棋盘格图案</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="174"/>
        <source>Color profiles</source>
        <translation>颜色配置文件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="175"/>
        <source>There are a variety of options available for handling color profiles. Depending on availability, Lumento can use a possibly embedded color profile or apply a custom selected default color profile, and it can offer a customized selection of color profiles through the context menu for choosing a different profile on-the-fly.</source>
        <translation>处理颜色配置文件有多种选项。根据可用情况，Lumento 可以使用图像可能内嵌的颜色配置文件，或应用自定义选择的默认颜色配置文件；还可以通过右键菜单提供自定义的颜色配置文件列表，以便随时切换到其他配置文件。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="182"/>
        <source>Enable color profile management</source>
        <translation>启用颜色配置文件管理</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="195"/>
        <source>Look for and load embedded color profiles</source>
        <translation>查找并加载内嵌的颜色配置文件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="205"/>
        <source>Change default color profile</source>
        <translation>更改默认颜色配置文件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="213"/>
        <source>(no default color profile)</source>
        <translation>（无默认颜色配置文件）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="225"/>
        <source>Select which color profiles should be offered through the context menu:</source>
        <translation>选择要在右键菜单中提供的颜色配置文件：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="241"/>
        <source>Filter color profiles</source>
        <translation>筛选颜色配置文件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="313"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="191"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="230"/>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="320"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="198"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="237"/>
        <source>Select none</source>
        <translation>全不选</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="327"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="205"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="244"/>
        <source>Invert</source>
        <translation>反选</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="103"/>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="270"/>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="105"/>
        <source>Lumento allows for a great deal of flexibility in viewing images at the perfect size. Additionally it allows for control of how fast the zoom happens (both in relative and absolute terms), and if there is a minimum/maximum zoom level at which it should always stop no matter what. Note that the maximum zoom level is the absolute zoom level, the minimum zoom level is relative to the default zoom level (the zoom level when the image is first loaded).</source>
        <translation>Lumento 在以合适大小查看图像方面非常灵活。此外，它还可以控制缩放速度（包括相对速度和绝对速度），以及是否设置无论如何都会停止的最小/最大缩放级别。请注意，最大缩放级别是绝对缩放级别，最小缩放级别则是相对于默认缩放级别（图像首次加载时的缩放级别）而言的。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="119"/>
        <source>zoom speed:</source>
        <translation>缩放速度：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="133"/>
        <source>relative zoom speed</source>
        <translation>相对缩放速度</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="140"/>
        <source>absolute zoom speed</source>
        <translation>绝对缩放速度</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="156"/>
        <source>minimum zoom</source>
        <translation>最小缩放</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="178"/>
        <source>maximum zoom</source>
        <translation>最大缩放</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="201"/>
        <source>Zoom to/from:</source>
        <translation>缩放中心：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="206"/>
        <source>mouse position</source>
        <translation>鼠标位置</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="212"/>
        <source>image center</source>
        <translation>图像中心</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="234"/>
        <source>Mirror/Flip</source>
        <translation>镜像/翻转</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="235"/>
        <source>Images can be manipulated inside Lumento in a variety of ways, including their zoom and rotation. Another property that can be manipulated is the mirroring (or flipping) of images both vertically and horizontally. By default, Lumento animates this process, but this behavior can be disabled here. In that case the mirror/flip happens instantaneously.</source>
        <translation>在 Lumento 中可以通过多种方式处理图像，包括缩放和旋转。另一个可以处理的属性是图像的垂直和水平镜像（或翻转）。默认情况下，Lumento 会为此过程添加动画，但可以在此禁用。禁用后，镜像/翻转会立即完成。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="244"/>
        <source>Animate mirror/flip</source>
        <translation>为镜像/翻转添加动画</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="259"/>
        <source>Animate switching images</source>
        <translation>切换图像时的动画</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="260"/>
        <source>When switching between images Lumento can add an animation to smoothes such a transition. There are a whole bunch of transitions to choose from, and also an option for Lumento to choose one at random each time. Additionally, the speed of the chosen animation can be chosen from very slow to very fast.</source>
        <translation>在图像之间切换时，Lumento 可以添加动画使过渡更平滑。有大量过渡效果可供选择，也可以让 Lumento 每次随机选择一种。此外，所选动画的速度可以在非常慢到非常快之间调整。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="269"/>
        <source>animate switching between images</source>
        <translation>在图像之间切换时显示动画</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="287"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="146"/>
        <source>Animation:</source>
        <translation>动画：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="292"/>
        <source>opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="292"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="152"/>
        <source>along x-axis</source>
        <translation>沿 X 轴</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="293"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="152"/>
        <source>along y-axis</source>
        <translation>沿 Y 轴</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="293"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="19"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="153"/>
        <source>rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="294"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="153"/>
        <source>explosion</source>
        <translation>爆炸</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="294"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="154"/>
        <source>implosion</source>
        <translation>内爆</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="295"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="154"/>
        <source>choose one at random</source>
        <translation>随机选择</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="307"/>
        <source>speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="315"/>
        <source>(higher value = slower)</source>
        <translation>（值越大越慢）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="333"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="26"/>
        <source>Minimap</source>
        <translation>小地图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="334"/>
        <source>The minimap is a small version of the image that is shown in the lower right corner whenever the image has been zoomed in. It shows the currently visible section of the image and allows to navigate to other parts of the image by clicking at a location or by dragging the highlighted rectangle.</source>
        <translation>小地图是图像的缩小版本，当图像放大时显示在右下角。它显示图像当前可见的部分，单击某个位置或拖动高亮矩形即可导航到图像的其他部分。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="341"/>
        <source>Show minimap</source>
        <translation>显示小地图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="349"/>
        <source>small minimap</source>
        <translation>小地图（小）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="349"/>
        <source>normal minimap</source>
        <translation>小地图（普通）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="350"/>
        <source>large minimap</source>
        <translation>小地图（大）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="350"/>
        <source>very large minimap</source>
        <translation>小地图（极大）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="120"/>
        <source>Margin</source>
        <translation>边距</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="122"/>
        <source>Lumento shows the main image fully stretched across its application window. For an improved visual experience, it can add a small margin of some pixels around the image to not have it stretch completely from edge to edge. Note that once an image is zoomed in the margin might be filled, it only applies to the default zoom level of an image.</source>
        <translation>Lumento 会将主图像完全铺满应用程序窗口。为了获得更好的视觉效果，它可以在图像周围添加几像素的小边距，使图像不会从一边完全延伸到另一边。请注意，图像放大后边距可能会被填满，边距只适用于图像的默认缩放级别。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="129"/>
        <source>margin:</source>
        <translation>边距：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="144"/>
        <source>Image size</source>
        <translation>图像大小</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="145"/>
        <source>Lumento ensures that an image is fully visible when first loaded. To achieve this, large images are zoomed out to fit into the view, but images smaller than the view are left as-is. Alternatively, large images can be loaded at full scale, and small images can be zoomed in to also fit into view. The latter option might result in small images appearing pixelated.</source>
        <translation>Lumento 确保图像首次加载时完全可见。为此，大图像会缩小以适应视图，而小于视图的图像则保持原样。也可以让大图像以原始比例加载，并将小图像放大以适应视图。后一种选项可能导致小图像出现像素化。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="147"/>
        <source>In addition, Lumento by default scales the displayed images according to the scale factor of the screen so that images are displayed in their true size. If disabled then the main image will be scaled accordingly with the rest of the application.</source>
        <translation>此外，默认情况下 Lumento 会根据屏幕的缩放系数缩放显示的图像，使图像以真实尺寸显示。如果禁用，主图像将与应用程序的其余部分一起相应缩放。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="155"/>
        <source>large images:</source>
        <translation>大图像：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="160"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="180"/>
        <source>fit to view</source>
        <translation>适应视图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="165"/>
        <source>load at full scale</source>
        <translation>以原始比例加载</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="175"/>
        <source>small images:</source>
        <translation>小图像：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="186"/>
        <source>load as-is</source>
        <translation>按原样加载</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="193"/>
        <source>respect scale factor of screen</source>
        <translation>遵循屏幕缩放系数</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="212"/>
        <source>Note that if Lumento is told to preserve zoom levels across images, then this setting here will have no effect.</source>
        <translation>请注意，如果设置了 Lumento 在图像间保持缩放级别，则此设置不会生效。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="216"/>
        <source>Rescaling and Interpolation</source>
        <translation>重新缩放和插值</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="217"/>
        <source>Whenever an image is shown at a size that is not its original size, Lumento employs various techniques to make the image look right. By default, after a transformation (for example zooming) has completed, it loads and displays a properly rescaled version of the image. In certain cases it can be desirable to not do any rescaling for small images (that is, images that are smaller than the window size) or rescale images beyond their original size. It is also possible to disable this behavior altogether for all images (not recommended). When an image is not to be rescaled, then some real-time interpolation can be applied to the displayed image.</source>
        <translation>每当图像以非原始尺寸显示时，Lumento 会采用多种技术使图像看起来正确。默认情况下，在变换（例如缩放）完成后，它会加载并显示经过适当重新缩放的图像版本。在某些情况下，可能希望不对小图像（即小于窗口尺寸的图像）进行重新缩放，或不将图像缩放到超过其原始尺寸。也可以对所有图像完全禁用此行为（不推荐）。当图像不进行重新缩放时，可以对显示的图像应用实时插值。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="223"/>
        <source>Rescale all images</source>
        <translation>重新缩放所有图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="237"/>
        <source>Do not rescale small images</source>
        <translation>不重新缩放小图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="243"/>
        <source>Do not rescale images beyond original size</source>
        <translation>不将图像缩放到超过原始尺寸</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="252"/>
        <source>Do not rescale any images</source>
        <translation>不重新缩放任何图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="262"/>
        <source>real-time interpolation:</source>
        <translation>实时插值：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="287"/>
        <source>Rescaling Mode</source>
        <translation>重新缩放模式</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="288"/>
        <source>Images that are requested that have a different size than their original size need to be rescaled accordingly. Many image plugins support two types of rescaling: Using bilinear smoothing for best quality, or without any smoothing for faster rescaling but potentially resulting in minor artifacts.</source>
        <translation>请求的尺寸与原始尺寸不同的图像需要相应地重新缩放。许多图像插件支持两种重新缩放方式：使用双线性平滑以获得最佳质量，或不进行平滑以加快缩放速度，但可能会产生轻微的伪影。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="295"/>
        <source>no smoothing (faster)</source>
        <translation>不平滑（更快）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="295"/>
        <source>bilinear filtering (better quality)</source>
        <translation>双线性过滤（质量更好）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="120"/>
        <source>Labels</source>
        <translation>标签</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="122"/>
        <source>Whenever an image is loaded Lumento tries to find as much metadata about the image as it can. The found information is then displayed in the metadata element that can be accesses either through one of the screen edges or as floating element. Since not all information might be wanted by everyone, individual information labels can be disabled.</source>
        <translation>每当加载图像时，Lumento 都会尽可能多地查找该图像的元数据。找到的信息随后显示在元数据元素中，可以通过某个屏幕边缘或以浮动元素的形式访问。由于并非每个人都需要所有信息，可以禁用单个信息标签。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="137"/>
        <source>Filter labels</source>
        <translation>筛选标签</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="222"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="196"/>
        <source>Sidebar</source>
        <translation>侧边栏</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="223"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="197"/>
        <source>Some information about the image can be shown in a side bar either along the left or the right edge of the window.</source>
        <translation>图像的部分信息可以显示在窗口左侧或右侧边缘的侧边栏中。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="230"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="204"/>
        <source>Show information in sidebar</source>
        <translation>在侧边栏中显示信息</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="241"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="25"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="215"/>
        <source>left edge</source>
        <translation>左边缘</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="248"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="26"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="222"/>
        <source>right edge</source>
        <translation>右边缘</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="266"/>
        <source>Auto Rotation</source>
        <translation>自动旋转</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="267"/>
        <source>When an image is taken with the camera turned on its side, some cameras store that rotation in the metadata. Lumento can use that information to display an image the way it was meant to be viewed. Disabling this will load all photos without any rotation applied by default.</source>
        <translation>当相机侧放拍摄图像时，部分相机会将该旋转信息存储在元数据中。Lumento 可以利用这些信息按照原本应有的方向显示图像。禁用此项后，所有照片默认都将不应用任何旋转加载。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="274"/>
        <source>Apply default rotation automatically</source>
        <translation>自动应用默认旋转</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="287"/>
        <source>GPS map</source>
        <translation>GPS 地图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="288"/>
        <source>Some cameras store the location of where the image was taken in the metadata of its images. Lumento can use that information in multiple ways. It can show a floating embedded map with a pin on that location, and it can show the GPS coordinates in the metadata element. In the latter case, a click on the GPS coordinates will open the location in an online map service, the choice of which can be set here.</source>
        <translation>部分相机会将拍摄图像的位置存储在图像的元数据中。Lumento 可以通过多种方式利用这些信息：它可以显示一个浮动的嵌入式地图并在该位置标注图钉，也可以在元数据元素中显示 GPS 坐标。对于后者，单击 GPS 坐标将在在线地图服务中打开该位置，可在此选择所用的地图服务。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="328"/>
        <source>Floating element</source>
        <translation>浮动元素</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="329"/>
        <source>The metadata element can be show in two different ways. It can either be shown hidden behind one of the screen edges and shown when the cursor is close to said edge. Or it can be shown as floating element that can be triggered by shortcut and stays visible until manually hidden.</source>
        <translation>元数据元素可以通过两种方式显示。它可以隐藏在某个屏幕边缘后，当光标靠近该边缘时显示；也可以作为浮动元素显示，通过快捷键触发，并保持可见直到手动隐藏。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="151"/>
        <source>Here an accent color of Lumento can be selected, with the whole interface colored with shades of it. After selecting a new color it is recommended to first test the color using the provided button to make sure that the interface is readable with the new color.</source>
        <translation>可在此选择 Lumento 的强调色，整个界面将以该颜色的不同色调着色。选择新颜色后，建议先使用提供的按钮测试该颜色，以确保使用新颜色时界面清晰可读。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="157"/>
        <source>Pre-defined accent colors</source>
        <translation>预定义的强调色</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="215"/>
        <source>Custom accent color</source>
        <translation>自定义强调色</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="259"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="369"/>
        <source>Background accent</source>
        <translation>背景强调色</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="265"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="378"/>
        <source>use accent color for background</source>
        <translation>使用强调色作为背景</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="272"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="384"/>
        <source>use custom color for background</source>
        <translation>使用自定义颜色作为背景</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="303"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="414"/>
        <source>Click to change color</source>
        <translation>单击以更改颜色</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAutoHide.qml" line="63"/>
        <source>keep always visible</source>
        <translation>始终保持可见</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAutoHide.qml" line="69"/>
        <source>only show with any cursor move</source>
        <translation>仅在光标移动时显示</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAutoHide.qml" line="75"/>
        <source>only show when cursor near top edge</source>
        <translation>仅在光标靠近顶部边缘时显示</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAutoHide.qml" line="83"/>
        <source>hide again after timeout:</source>
        <translation>超时后再次隐藏：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="149"/>
        <source>The background is the area in the back (no surprise there) behind any image that is currently being viewed. By default, Lumento is partially transparent with a dark overlay. This is only possible, though, whenever a compositor is available. On some platforms, Lumento can fake a transparent background with screenshots taken at startup. Another option is to show a background image (also with a dark overlay) in the background.</source>
        <translation>背景是当前正在查看的图像后方的区域（顾名思义）。默认情况下，Lumento 是半透明的，并带有深色叠加层。不过，这只有在有合成器可用时才能实现。在某些平台上，Lumento 可以用启动时截取的屏幕截图来模拟透明背景。另一种选择是在背景中显示一张背景图像（同样带有深色叠加层）。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="160"/>
        <source>real transparency</source>
        <translation>真实透明</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="169"/>
        <source>fake transparency</source>
        <translation>模拟透明</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="188"/>
        <source>This option requires a restart for the screenshots to be taken.</source>
        <translation>此选项需要重新启动才能截取屏幕截图。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="189"/>
        <source>Note:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="190"/>
        <source>This results in screenshots of all your current screens to be taken when Lumento starts up. They will be stored as local files until Lumento is closed again.</source>
        <translation>这会在 Lumento 启动时截取您当前所有屏幕的屏幕截图。这些截图将作为本地文件保存，直到 Lumento 再次关闭。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="198"/>
        <source>solid background color</source>
        <translation>纯色背景</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="206"/>
        <source>fully transparent background</source>
        <translation>完全透明背景</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="231"/>
        <source>Warning: This will make the background fully transparent. This is only recommended if there is a different way to mask the area behind the window.</source>
        <translation>警告：这将使背景完全透明。仅当有其他方式遮盖窗口后方区域时才建议使用。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="239"/>
        <source>custom background image</source>
        <translation>自定义背景图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="277"/>
        <source>background image</source>
        <translation>背景图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="292"/>
        <source>Click to select an image</source>
        <translation>单击以选择图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="316"/>
        <source>scale to fit</source>
        <translation>缩放以适应</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="322"/>
        <source>scale and crop to fit</source>
        <translation>缩放并裁剪以适应</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="328"/>
        <source>stretch to fit</source>
        <translation>拉伸以适应</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="334"/>
        <source>center image</source>
        <translation>居中图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="340"/>
        <source>tile image</source>
        <translation>平铺图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="432"/>
        <source>Click on empty background</source>
        <translation>单击空白背景</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="434"/>
        <source>The empty background area is the part of the background that is not covered by any image. A click on that area can trigger certain actions, some depending on where exactly the click occured</source>
        <translation>空白背景区域是背景中未被任何图像覆盖的部分。单击该区域可以触发特定操作，其中一些操作取决于单击的具体位置</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="443"/>
        <source>no action</source>
        <translation>无操作</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="450"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="23"/>
        <source>close window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="457"/>
        <source>navigate between images</source>
        <translation>在图像之间导航</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="464"/>
        <source>toggle window decoration</source>
        <translation>切换窗口装饰</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="17"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="241"/>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="129"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="145"/>
        <source>Context menu</source>
        <translation>右键菜单</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="130"/>
        <source>The entries could not be saved.</source>
        <translation>无法保存这些条目。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="147"/>
        <source>The context menu contains actions that can be performed related to the currently viewed image. By default is it shown when doing a right click on the background, although it is possible to change that in the shortcuts category. In addition to pre-defined image functions it is also possible to add custom entries to that menu.</source>
        <translation>右键菜单包含可对当前查看的图像执行的操作。默认情况下，在背景上单击右键时显示，不过可以在快捷键类别中更改。除了预定义的图像功能外，还可以向该菜单添加自定义条目。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="162"/>
        <source>No custom entries exists yet</source>
        <translation>尚无自定义条目</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="182"/>
        <source>Add new entry</source>
        <translation>添加新条目</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="191"/>
        <source>Add system applications</source>
        <translation>添加系统应用程序</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="198"/>
        <source>Duplicate entries in main menu</source>
        <translation>在主菜单中重复显示条目</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="199"/>
        <source>The custom context menu entries can also be duplicated in the main menu. If enabled, the entries set above will be accesible in both places.</source>
        <translation>自定义右键菜单条目也可以在主菜单中重复显示。启用后，上面设置的条目在两处都可访问。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="206"/>
        <source>Duplicate in main menu</source>
        <translation>在主菜单中重复显示</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="65"/>
        <source>icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="75"/>
        <source>remove icon</source>
        <translation>移除图标</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="85"/>
        <source>entry name</source>
        <translation>条目名称</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="96"/>
        <source>executable</source>
        <translation>可执行文件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="106"/>
        <source>Select executable</source>
        <translation>选择可执行文件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="115"/>
        <source>additional flags</source>
        <translation>附加参数</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="124"/>
        <source>quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="147"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="153"/>
        <source>Delete entry</source>
        <translation>删除条目</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="12"/>
        <source>No action</source>
        <translation>无操作</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="14"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="16"/>
        <source>Main menu</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="24"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="247"/>
        <source>top edge</source>
        <translation>顶部边缘</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="27"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="254"/>
        <source>bottom edge</source>
        <translation>底部边缘</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="122"/>
        <source>Moving the mouse cursor to the edges of the application window can trigger the visibility of some things, like the main menu, thumbnails, or metadata. Here you can choose what is triggered by which window edge. Note that if the main menu is completely disabled, then the settings manager can still be accessed by shortcut or through the context menu.</source>
        <translation>将鼠标光标移到应用程序窗口的边缘可以触发某些元素的显示，例如主菜单、缩略图或元数据。您可以在此选择由哪个窗口边缘触发什么。请注意，即使完全禁用主菜单，仍可通过快捷键或右键菜单访问设置管理器。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="165"/>
        <source>Click to change action</source>
        <translation>单击以更改操作</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="187"/>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="188"/>
        <source>The edge actions defined above are triggered whenever the mouse cursor gets close to the screen edge. The sensitivity determines how close to the edge the mouse cursor needs to be for this to happen. A value that is too sensitive might cause the edge action to sometimes be triggered accidentally.</source>
        <translation>每当鼠标光标靠近屏幕边缘时，就会触发上面定义的边缘操作。灵敏度决定鼠标光标需要离边缘多近才会触发。灵敏度过高可能会导致边缘操作有时被意外触发。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="9"/>
        <source>thin</source>
        <translation>极细</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="9"/>
        <source>very light</source>
        <translation>特细</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="10"/>
        <source>light</source>
        <translation>细</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="10"/>
        <source>normal</source>
        <translation>常规</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="10"/>
        <source>medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="11"/>
        <source>medium bold</source>
        <translation>半粗</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="11"/>
        <source>bold</source>
        <translation>粗</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="11"/>
        <source>extra bold</source>
        <translation>特粗</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="12"/>
        <source>black</source>
        <translation>极粗</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="64"/>
        <source>All text in Lumento is shown with one of two weights, either as regular text or in bold face. Here the actual weight used can be adjusted for the two types. The default weight for normal text is 400 and for bold text is 700.</source>
        <translation>Lumento 中的所有文字都以两种粗细之一显示：常规文字或粗体文字。可在此分别调整这两种文字实际使用的粗细。常规文字的默认粗细为 400，粗体文字为 700。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="73"/>
        <source>normal font weight:</source>
        <translation>常规字体粗细：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="87"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="115"/>
        <source>current weight:</source>
        <translation>当前粗细：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="101"/>
        <source>bold font weight:</source>
        <translation>粗体字体粗细：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="53"/>
        <source>For certain actions a notification is shown. On Linux this notification can be shown as native notification. Alternatively it can also be shown integrated into the main interface.</source>
        <translation>某些操作会显示通知。在 Linux 上，此通知可以显示为系统原生通知，也可以集成显示在主界面中。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="65"/>
        <source>top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="65"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="81"/>
        <source>center</source>
        <translation>居中</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="65"/>
        <source>bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="81"/>
        <source>left</source>
        <translation>左侧</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="81"/>
        <source>right</source>
        <translation>右侧</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="118"/>
        <source>Show notification at this position</source>
        <translation>在此位置显示通知</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="137"/>
        <source>Distance from edge:</source>
        <translation>与边缘的距离：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="148"/>
        <source>try to show native notification</source>
        <translation>尝试显示原生通知</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="72"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="134"/>
        <source>Interface variant</source>
        <translation>界面变体</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="73"/>
        <source>The interface variant could not be saved for the next start.</source>
        <translation>无法保存界面变体以供下次启动使用。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="98"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="100"/>
        <source>Lumento has been translated into a number of different languages. Not all of the languages have a complete translation yet, and new translators are always needed. If you are willing and able to help, that would be greatly appreciated.</source>
        <translation>Lumento 已被翻译成多种语言。并非所有语言都已完整翻译，而且一直需要新的译者。如果您愿意并且能够提供帮助，我们将不胜感激。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="102"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="122"/>
        <source>Thank you to all who volunteered their time to help translate Lumento into other languages!</source>
        <translation>感谢所有自愿花时间帮助将 Lumento 翻译成其他语言的人！</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="104"/>
        <source>If you want to help with the translations, either by translating or by reviewing existing translations, head over to the translation page on Crowdin:</source>
        <translation>如果您想帮助翻译，无论是翻译还是审校现有译文，请前往 Crowdin 上的翻译页面：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="135"/>
        <source>Lumento provides two slightly different variants to its interface. The first one is a highly customized and customizable interface that has been part of Lumento since its beginning. The second one is an interface variant that is a little less customizable but instead integrated much better into the desktop environment. Both share a lot of underlying code and support most of the same features and the same support for file types. Which one to choose is mostly a matter of personal preference.</source>
        <translation>Lumento 提供两种略有不同的界面变体。第一种是高度定制且可自定义的界面，从 Lumento 诞生之初就已存在。第二种界面变体的可自定义程度稍低，但能更好地融入桌面环境。两者共享大量底层代码，支持大部分相同的功能和相同的文件类型。选择哪一种主要取决于个人喜好。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="143"/>
        <source>Note: Any change here will take effect next time Lumento is started.</source>
        <translation>注意：此处的任何更改将在下次启动 Lumento 时生效。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="151"/>
        <source>Switch to modern, more customizable interface</source>
        <translation>切换到现代、可自定义程度更高的界面</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="161"/>
        <source>Switch to interface that integrates better into your desktop environment</source>
        <translation>切换到能更好融入桌面环境的界面</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="167"/>
        <source>Type of File Dialog</source>
        <translation>文件对话框类型</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="168"/>
        <source>Lumento provides a custom dialog to browse the system for any file to open. It offers efficient generation of thumbnails for all file types supported by Lumento and various other helpful features. If a more traditional file dialog is desired (the same one that is used by most applications), then this can be configured here.</source>
        <translation>Lumento 提供了一个自定义对话框，用于在系统中浏览要打开的任何文件。它能为 Lumento 支持的所有文件类型高效生成缩略图，并提供多种其他实用功能。如果希望使用更传统的文件对话框（大多数应用程序使用的那种），可以在此进行设置。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="174"/>
        <source>Use custom file dialog (recommended)</source>
        <translation>使用自定义文件对话框（推荐）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="181"/>
        <source>Use native file dialog</source>
        <translation>使用原生文件对话框</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="239"/>
        <source>Disable all animations</source>
        <translation>禁用所有动画</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="240"/>
        <source>Lumento animates all parts of its interface in small ways to support the user friendliness of the interface. If your system has only very limited resources it can be helpful to disable all animations in Lumento. Note that this setting trumps any area-specific animation settings.</source>
        <translation>Lumento 会为界面的各个部分添加细微的动画，以提升界面的易用性。如果您的系统资源非常有限，禁用 Lumento 中的所有动画可能会有帮助。请注意，此设置优先于任何特定区域的动画设置。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="246"/>
        <source>Disable ALL animations</source>
        <translation>禁用所有动画</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="15"/>
        <source>Settings manager</source>
        <translation>设置管理器</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="18"/>
        <source>Slideshow setup</source>
        <translation>幻灯片放映配置</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="19"/>
        <source>Slideshow controls</source>
        <translation>幻灯片放映控件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="20"/>
        <source>Rename file</source>
        <translation>重命名文件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="21"/>
        <source>Delete file</source>
        <translation>删除文件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="22"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="23"/>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="24"/>
        <source>Advanced image sort</source>
        <translation>高级图像排序</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="25"/>
        <source>Streaming (Chromecast)</source>
        <translation>投屏 (Chromecast)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="27"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="50"/>
        <source>Find in current directory</source>
        <translation>在当前目录中查找</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="95"/>
        <source>Pop-out settings not saved</source>
        <translation>弹出窗口设置未保存</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="96"/>
        <source>These could not be stored: %1</source>
        <translation>以下设置无法保存：%1</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="109"/>
        <source>Almost all of the elements for displaying information or performing actions can either be shown integrated into the main window or shown popped out in their own window. Most of them can also be popped out/in through a small button at the top left corner of each elements.</source>
        <translation>几乎所有用于显示信息或执行操作的元素，都可以集成显示在主窗口中，或弹出到独立窗口中显示。其中大多数元素也可以通过各自左上角的小按钮弹出或收回。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="125"/>
        <source>Filter popouts</source>
        <translation>筛选弹出窗口</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="260"/>
        <source>Non-modal popouts</source>
        <translation>非模态弹出窗口</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="261"/>
        <source>All popouts by default are modal windows. That means that they block the main interface until they are closed again. Some popouts can be switched to a non-modal behavior, allowing them to stay open while using the main interface.</source>
        <translation>默认情况下，所有弹出窗口都是模态窗口。这意味着在它们关闭之前会阻止操作主界面。部分弹出窗口可以切换为非模态，从而在使用主界面时保持打开。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="262"/>
        <source>Please note: If a popout is set to be non-modal then it will not be able to receive any shortcut commands anymore.</source>
        <translation>请注意：如果将弹出窗口设置为非模态，它将无法再接收任何快捷键命令。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="269"/>
        <source>make file dialog non-modal</source>
        <translation>将文件对话框设为非模态</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="276"/>
        <source>make map explorer non-modal</source>
        <translation>将地图浏览器设为非模态</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="283"/>
        <source>make settings manager non-modal</source>
        <translation>将设置管理器设为非模态</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="298"/>
        <source>Pop out when window is small</source>
        <translation>窗口较小时弹出</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="299"/>
        <source>Some elements might not be as usable or function well when the window is too small. Thus it is possible to force such elements to be popped out automatically whenever the application window is too small.</source>
        <translation>当窗口过小时，某些元素可能不太好用或无法正常工作。因此，可以在应用程序窗口过小时强制这些元素自动弹出到独立窗口。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="306"/>
        <source>pop out when application window is small</source>
        <translation>应用程序窗口较小时弹出</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="14"/>
        <source>counter</source>
        <translation>计数</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="15"/>
        <source>filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="16"/>
        <source>filepath</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="17"/>
        <source>resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="18"/>
        <source>zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="20"/>
        <source>filesize</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="21"/>
        <source>color profile</source>
        <translation>颜色配置文件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="22"/>
        <source>star rating</source>
        <translation>星级评分</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="109"/>
        <source>Status info</source>
        <translation>状态信息</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="111"/>
        <source>The status information refers to the set of information shown in the top left corner of the screen. This typically includes the filename of the currently viewed image and information like the zoom level, rotation angle, etc. The exact set of information and their order can be adjusted as desired.</source>
        <translation>状态信息是指显示在屏幕左上角的一组信息，通常包括当前查看图像的文件名以及缩放级别、旋转角度等信息。可以根据需要调整具体显示哪些信息及其顺序。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="122"/>
        <source>show status information</source>
        <translation>显示状态信息</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="162"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="284"/>
        <source>add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="173"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="75"/>
        <source>Font size:</source>
        <translation>字号：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="194"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="334"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="292"/>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="195"/>
        <source>The status info can either be shown at all times, or it can be hidden automatically based on different criteria. It can either be hidden unless the mouse cursor is near the top edge of the screen or until the mouse cursor is moved anywhere. After a specified timeout it will then hide again. In addition to these criteria, it can also be shown shortly whenever the image changes.</source>
        <translation>状态信息可以始终显示，也可以根据不同条件自动隐藏：可以在鼠标光标靠近屏幕顶部边缘之前保持隐藏，或在鼠标光标移动之前保持隐藏。经过指定的超时时间后，它会再次隐藏。除这些条件外，还可以在每次切换图像时短暂显示。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="213"/>
        <source>also show when image changes</source>
        <translation>切换图像时也显示</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="244"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="245"/>
        <source>The status info is typically shown along the top left corner of the window. If preferred, it is also possible to show it centered along the top edge or in the top right corner.</source>
        <translation>状态信息通常显示在窗口左上角。如果需要，也可以将其显示在顶部边缘居中位置或右上角。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="267"/>
        <source>Window management</source>
        <translation>窗口管理</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="268"/>
        <source>By default it is possible to drag the status info around as desired. However, it is also possible to use the status info for managing the window itself. When enabled, dragging the status info will drag the window around, and double clicking the status info will toggle the maximized status of the window.</source>
        <translation>默认情况下，可以随意拖动状态信息。不过，也可以使用状态信息来管理窗口本身。启用后，拖动状态信息将移动窗口，双击状态信息将切换窗口的最大化状态。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="275"/>
        <source>manage window through status info</source>
        <translation>通过状态信息管理窗口</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceTileStrip.qml" line="173"/>
        <source>remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="16"/>
        <source>previous image</source>
        <translation>上一张图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="17"/>
        <source>next image</source>
        <translation>下一张图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="18"/>
        <source>main menu</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="19"/>
        <source>keep window on top</source>
        <translation>窗口置顶</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="20"/>
        <source>toggle fullscreen</source>
        <translation>切换全屏</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="21"/>
        <source>minimize window</source>
        <translation>最小化窗口</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="22"/>
        <source>maximize window</source>
        <translation>最大化窗口</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="161"/>
        <source>only in fullscreen</source>
        <translation>仅在全屏时</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="172"/>
        <source>only when windowed</source>
        <translation>仅在窗口模式时</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="184"/>
        <source>above everything else</source>
        <translation>位于所有内容之上</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="193"/>
        <source>Lumento can show various integrated window buttons in the top right corner of the window. In addition to all standard window buttons several custom buttons are available, for instance navigation buttons for the current folder. Here the buttons can be arranged in any order. A context menu for each entry offers options to only show a button in fullscreen or when windowed, or to keep it above any other window.</source>
        <translation>Lumento 可以在窗口右上角显示多种集成的窗口按钮。除所有标准窗口按钮外，还提供一些自定义按钮，例如用于当前文件夹的导航按钮。可以在此按任意顺序排列这些按钮。每个条目的右键菜单提供仅在全屏或窗口模式下显示按钮、或使其保持在所有其他窗口之上等选项。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="200"/>
        <source>enable integrated window buttons</source>
        <translation>启用集成窗口按钮</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="263"/>
        <source>(a right click on an entry shows more options)</source>
        <translation>（右键单击条目可显示更多选项）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="303"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="376"/>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="317"/>
        <source>Color scheme of buttons follows accent color</source>
        <translation>按钮配色跟随强调色</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="51"/>
        <source>Fullscreen or window mode</source>
        <translation>全屏或窗口模式</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="53"/>
        <source>There are two main states that the application window can be in. It can either be in fullscreen mode or in window mode. In fullscreen mode, Lumento will act more like a floating layer that allows you to quickly look at images. In window mode, Lumento can be used in combination with other applications. When in window mode, it can also be set to always be above any other windows, and to remember the window geometry in between sessions.</source>
        <translation>应用程序窗口有两种主要状态：全屏模式或窗口模式。在全屏模式下，Lumento 更像一个浮动层，便于您快速查看图像。在窗口模式下，Lumento 可以与其他应用程序配合使用。在窗口模式下，还可以将其设置为始终位于所有其他窗口之上，并在会话之间记住窗口的位置和大小。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="62"/>
        <source>fullscreen mode</source>
        <translation>全屏模式</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="68"/>
        <source>window mode</source>
        <translation>窗口模式</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="90"/>
        <source>keep above other windows</source>
        <translation>保持在其他窗口之上</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="97"/>
        <source>remember its geometry </source>
        <translation>记住窗口位置和大小 </translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="104"/>
        <source>enable window decoration</source>
        <translation>启用窗口装饰</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="47"/>
        <source>%n seconds remaining!</source>
        <translation>
            <numerusform>还剩 %n 秒！</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="57"/>
        <source>Reset cancelled</source>
        <translation>已取消重置</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="58"/>
        <source>The current configuration could not be saved as a backup in the folder &quot;backups&quot; of the configuration folder, so nothing was reset.</source>
        <translation>无法将当前配置备份到配置文件夹中的“backups”文件夹，因此未进行任何重置。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="67"/>
        <source>Reset done</source>
        <translation>重置完成</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="68"/>
        <source>A backup of the previous configuration was saved as %1</source>
        <translation>之前配置的备份已保存为 %1</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="92"/>
        <source>Configuration exported</source>
        <translation>配置已导出</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="93"/>
        <source>The configuration was saved as %1</source>
        <translation>配置已保存为 %1</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="95"/>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="96"/>
        <source>The configuration could not be exported.</source>
        <translation>无法导出配置。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="106"/>
        <source>Restart required</source>
        <translation>需要重新启动</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="107"/>
        <source>The backup file passed a validation check. Lumento needs to be restarted for the import to complete.</source>
        <translation>备份文件已通过验证检查。需要重新启动 Lumento 才能完成导入。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="110"/>
        <source>Import failed</source>
        <translation>导入失败</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="110"/>
        <source>The configuration could not be imported.</source>
        <translation>无法导入配置。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="126"/>
        <source>Reset Lumento</source>
        <translation>重置 Lumento</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="128"/>
        <source>Here the various configurations of Lumento can be reset to their defaults. Once you select one of the below categories you have a total of 5 seconds to cancel the action. After the 5 seconds are up the respective defaults will be set. This cannot be undone.</source>
        <translation>可在此将 Lumento 的各项配置重置为默认值。选择下面的某个类别后，您共有 5 秒钟的时间取消该操作。5 秒钟后将设置相应的默认值。此操作无法撤销。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="27"/>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="136"/>
        <source>reset settings</source>
        <translation>重置设置</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="27"/>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="145"/>
        <source>reset shortcuts</source>
        <translation>重置快捷键</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="28"/>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="154"/>
        <source>reset enabled file formats</source>
        <translation>重置已启用的文件格式</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="193"/>
        <source>You can still cancel this action.</source>
        <translation>您仍然可以取消此操作。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="213"/>
        <source>Export/Import configuration</source>
        <translation>导出/导入配置</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="214"/>
        <source>Here you can create a backup of the configuration for backup or for moving it to another install of Lumento. You can import a local backup below. After importing a backup file Lumento will automatically close as it will need to be restarted for the changes to take effect.</source>
        <translation>您可以在此创建配置的备份，用于备份或迁移到另一个 Lumento 安装中。您可以在下方导入本地备份。导入备份文件后，Lumento 将自动关闭，因为需要重新启动才能使更改生效。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="221"/>
        <source>export configuration</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="229"/>
        <source>import configuration</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="104"/>
        <source>Single instance</source>
        <translation>单实例</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="106"/>
        <source>Lumento can either run in single-instance mode or allow multiple instances to run at the same time. The former has the advantage that it is possible to interact with a running instance of Lumento through the command line (in fact, this is a requirement for that to work). The latter allows, for example, for the comparison of multiple images side by side.</source>
        <translation>Lumento 可以以单实例模式运行，也可以允许同时运行多个实例。前者的优点是可以通过命令行与正在运行的 Lumento 实例交互（事实上，这是实现该功能的前提）。后者则可以用于例如并排比较多张图像。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="116"/>
        <source>run a single instance only</source>
        <translation>仅运行单个实例</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="124"/>
        <source>allow multiple instances</source>
        <translation>允许多个实例</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="140"/>
        <source>Session restoring</source>
        <translation>会话恢复</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="141"/>
        <source>When no image or folder is passed on to Lumento, it can either restore the previous session or prompt for a new file from some location.</source>
        <translation>当没有向 Lumento 传入图像或文件夹时，它可以恢复上一个会话，也可以提示从某个位置选择新文件。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="151"/>
        <source>start with blank session</source>
        <translation>以空白会话启动</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="159"/>
        <source>restore previous session</source>
        <translation>恢复上一个会话</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="175"/>
        <source>Default location for browsing the system</source>
        <translation>浏览系统的默认位置</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="176"/>
        <source>When prompting for a new file at startup, Lumento can do one of three things: It can reopen the folder from wherever you left off last time, it can show you the files in your home folder, or it can show you everything from a custom location.</source>
        <translation>启动时提示选择新文件时，Lumento 可以执行以下三种操作之一：重新打开您上次离开时所在的文件夹，显示您主文件夹中的文件，或显示自定义位置中的所有内容。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="186"/>
        <source>reopen previous location</source>
        <translation>重新打开上次的位置</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="194"/>
        <source>start in home folder</source>
        <translation>从主文件夹开始</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="204"/>
        <source>start in custom location</source>
        <translation>从自定义位置开始</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="215"/>
        <source>Click to select location</source>
        <translation>单击以选择位置</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="233"/>
        <source>Remember changes</source>
        <translation>记住更改</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="234"/>
        <source>Once an image has been loaded it can be manipulated freely by zooming, rotating, or mirroring the image. Once another image is loaded any such changes are forgotten. If preferred, it is possible for Lumento to remember any such manipulations per session. Note that once Lumento is closed these changes will be forgotten in any case.</source>
        <translation>加载图像后，可以通过缩放、旋转或镜像自由处理图像。加载另一张图像后，所有这些更改都会被遗忘。如果需要，可以让 Lumento 在每个会话中记住这些处理。请注意，Lumento 关闭后这些更改无论如何都会被遗忘。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="235"/>
        <source>In addition to on an per-image basis, Lumento can also keep the same changes across different images. If enabled and possible, the next image is loaded with the same scaling, rotation, and mirroring as the image before.</source>
        <translation>除了按单张图像记住外，Lumento 还可以在不同图像之间保持相同的更改。启用后，如有可能，下一张图像将以与上一张图像相同的缩放、旋转和镜像加载。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="245"/>
        <source>forget changes when other image loaded</source>
        <translation>加载其他图像时忘记更改</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="253"/>
        <source>remember changes per session</source>
        <translation>在每个会话中记住更改</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="263"/>
        <source>preserve across images:</source>
        <translation>在图像间保持：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="277"/>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="284"/>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="51"/>
        <source>Tray Icon</source>
        <translation>托盘图标</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="53"/>
        <source>Lumento can show a small icon in the system tray. The tray icon provides additional ways to control and interact with the application. It is also possible to hide Lumento to the system tray instead of closing. By default a colored version of the tray icon is used, but it is also possible to use a monochrome version.</source>
        <translation>Lumento 可以在系统托盘中显示一个小图标。托盘图标提供了控制应用程序和与之交互的更多方式。也可以将 Lumento 隐藏到系统托盘而不是关闭。默认使用彩色托盘图标，也可以使用单色版本。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="62"/>
        <source>Show tray icon</source>
        <translation>显示托盘图标</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="70"/>
        <source>monochrome icon</source>
        <translation>单色图标</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="78"/>
        <source>hide to tray icon instead of closing</source>
        <translation>隐藏到托盘图标而不是关闭</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="95"/>
        <source>Reset when hiding</source>
        <translation>隐藏时重置</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="96"/>
        <source>When hiding Lumento in the system tray, it is possible to reset Lumento to its initial state, thus freeing most of the memory tied up by caching. Note that this will also unload any loaded folder and image.</source>
        <translation>将 Lumento 隐藏到系统托盘时，可以将 Lumento 重置为初始状态，从而释放缓存占用的大部分内存。请注意，这也会卸载所有已加载的文件夹和图像。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="103"/>
        <source>reset session when hiding</source>
        <translation>隐藏时重置会话</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="146"/>
        <source>These settings can also be adjusted from within the file dialog.</source>
        <translation>这些设置也可以在文件对话框中调整。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="194"/>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="195"/>
        <source>The files can be shown either as grid with an emphasis on the thumbnails, or as list with an emphasis on getting a clear overview.</source>
        <translation>文件可以以网格形式显示（侧重缩略图），也可以以列表形式显示（侧重清晰的概览）。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="201"/>
        <source>grid view</source>
        <translation>网格视图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="207"/>
        <source>list view</source>
        <translation>列表视图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="213"/>
        <source>masonry view</source>
        <translation>瀑布流视图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="225"/>
        <source>Hidden files</source>
        <translation>隐藏文件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="226"/>
        <source>Hidden files and folders are by default not included in the list of files.</source>
        <translation>默认情况下，隐藏的文件和文件夹不会包含在文件列表中。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="231"/>
        <source>Show hidden files/folders</source>
        <translation>显示隐藏的文件/文件夹</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="239"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="102"/>
        <source>Tooltip</source>
        <translation>工具提示</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="240"/>
        <source>When moving the mouse cursor over an entry, a tooltip with a larger preview and more information about the file or folder can be shown.</source>
        <translation>将鼠标光标移到条目上时，可以显示一个工具提示，其中包含更大的预览以及有关该文件或文件夹的更多信息。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="245"/>
        <source>Show tooltip with details</source>
        <translation>显示包含详细信息的工具提示</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="253"/>
        <source>Single clicks</source>
        <translation>单击</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="254"/>
        <source>By default the behavior of single clicks follows the standard behavior on Linux, where a single click opens a file or folder. Enabling this setting results in single clicks only selecting files and folders with double clicks required to actually open them.</source>
        <translation>默认情况下，单击行为遵循 Linux 上的标准行为，即单击即可打开文件或文件夹。启用此设置后，单击仅选中文件和文件夹，需要双击才能真正打开它们。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="260"/>
        <source>Open with single click</source>
        <translation>单击打开</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="266"/>
        <source>Select with single click, open with double click</source>
        <translation>单击选中，双击打开</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="279"/>
        <source>Selection</source>
        <translation>选择</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="280"/>
        <source>Usually, once a folder is navigated away from any selection is lost. However, it is possible to remember the file/folder selection for each folder and have it recalled next time the folder is loaded.</source>
        <translation>通常，一旦离开某个文件夹，所有选择都会丢失。不过，可以为每个文件夹记住文件/文件夹的选择，并在下次加载该文件夹时恢复。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="285"/>
        <source>Remember selection for each folder</source>
        <translation>为每个文件夹记住选择</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="293"/>
        <source>Sections</source>
        <translation>区域</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="294"/>
        <source>In the left column there are two sections that can be shown. The bookmarks are a combination of some standard locations on any computer and a customizable list of your own bookmarks. The devices are a list of storage devices found on your system.</source>
        <translation>左侧栏中可以显示两个区域。书签由任何计算机上都有的一些标准位置和您自己的可自定义书签列表组成。设备则是在您的系统上找到的存储设备列表。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="299"/>
        <source>Show bookmarks</source>
        <translation>显示书签</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="305"/>
        <source>Show devices</source>
        <translation>显示设备</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="314"/>
        <source>Include temporary devices</source>
        <translation>包括临时设备</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="322"/>
        <source>Drag and drop</source>
        <translation>拖放</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="323"/>
        <source>There are two different drag-and-drop actions that exist in the file dialog. 1) It is possible to drag folders from either the list or icon view (or both) and drop them on the bookmarks. And 2) it is possible to reorder the bookmarks through drag-and-drop.</source>
        <translation>文件对话框中有两种不同的拖放操作：1）可以从列表视图或图标视图（或两者）中拖动文件夹并放到书签上；2）可以通过拖放对书签重新排序。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="328"/>
        <source>Enable drag-and-drop for grid view</source>
        <translation>在网格视图中启用拖放</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="334"/>
        <source>Enable drag-and-drop for list view</source>
        <translation>在列表视图中启用拖放</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="340"/>
        <source>Enable drag-and-drop for masonry view</source>
        <translation>在瀑布流视图中启用拖放</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="346"/>
        <source>Enable drag-and-drop for bookmarks</source>
        <translation>在书签中启用拖放</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="355"/>
        <source>For all files Lumento can either show an icon corresponding to its file type or a small thumbnail preview. The thumbnail can either be shown fitted into the available space or cropped to fill out the full space.</source>
        <translation>对于所有文件，Lumento 可以显示与其文件类型对应的图标，也可以显示小缩略图预览。缩略图可以适应可用空间显示，也可以裁剪以填满整个空间。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="360"/>
        <source>Show thumbnails</source>
        <translation>显示缩略图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="367"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="509"/>
        <source>Scale and crop thumbnails</source>
        <translation>缩放并裁剪缩略图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="383"/>
        <source>independent size</source>
        <translation>独立大小</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="392"/>
        <source>follow global thumbnail size</source>
        <translation>跟随全局缩略图大小</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="425"/>
        <source>Padding</source>
        <translation>内边距</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="426"/>
        <source>The empty space between the different thumbnails.</source>
        <translation>各缩略图之间的空白间距。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="443"/>
        <source>Filename labels</source>
        <translation>文件名标签</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="444"/>
        <source>Whether to show labels with filenames on top of the thumbnails. Labels for folders are always shown</source>
        <translation>是否在缩略图上方显示带文件名的标签。文件夹的标签始终显示</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="449"/>
        <source>filename labels in grid view</source>
        <translation>网格视图中的文件名标签</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="455"/>
        <source>filename labels in masonry view</source>
        <translation>瀑布流视图中的文件名标签</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="463"/>
        <source>Folder thumbnails</source>
        <translation>文件夹缩略图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="464"/>
        <source>When hovering over a folder Lumento can give a preview of that folder by iterating through thumbnails of its content. Additionally, the timeout before changing the thumbnail and whether to loop around can be adjusted. Enabling the auto load setting preloads the first thumbnail when the parent folder is opened.</source>
        <translation>鼠标悬停在文件夹上时，Lumento 可以轮流显示其内容的缩略图，以预览该文件夹。此外，还可以调整切换缩略图前的间隔时间以及是否循环。启用自动加载设置后，会在打开上级文件夹时预加载第一张缩略图。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="469"/>
        <source>Enable folder thumbnails</source>
        <translation>启用文件夹缩略图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="478"/>
        <source>Loop through content</source>
        <translation>循环浏览内容</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="490"/>
        <source>Timeout:</source>
        <translation>间隔：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="503"/>
        <source>Auto-load first thumbnail</source>
        <translation>自动加载第一张缩略图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="522"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="523"/>
        <source>The preview refers to the larger preview of a file shown behind the list of all files and folders. Various properties of that preview can be adjusted.</source>
        <translation>预览是指显示在所有文件和文件夹列表后方的较大文件预览。可以调整该预览的多种属性。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="528"/>
        <source>Show preview</source>
        <translation>显示预览</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="543"/>
        <source>color intensity:</source>
        <translation>色彩强度：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="554"/>
        <source>Blur the preview</source>
        <translation>模糊预览</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="560"/>
        <source>Mute its colors</source>
        <translation>降低其色彩饱和度</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="566"/>
        <source>Higher resolution</source>
        <translation>更高分辨率</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="572"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="114"/>
        <source>Scale and crop</source>
        <translation>缩放并裁剪</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="52"/>
        <source>Map tiles</source>
        <translation>地图瓦片</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="54"/>
        <source>The map explorer draws the tiles of one tile server. Its address begins with http:// or https:// and holds %z, %x and %y, which stand for the zoom level and the column and row of a tile, for example https://tile.openstreetmap.org/%z/%x/%y.png. Tiles are kept on disk and drawn from there when the server cannot be reached.</source>
        <translation>地图浏览器从一个瓦片服务器绘制瓦片。其地址以 http:// 或 https:// 开头，并包含 %z、%x 和 %y，分别代表缩放级别以及瓦片的列和行，例如 https://tile.openstreetmap.org/%z/%x/%y.png。瓦片会保存在磁盘上，在无法连接服务器时从磁盘绘制。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="57"/>
        <source>Tile server address:</source>
        <translation>瓦片服务器地址：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="72"/>
        <source>The map cannot use this address: it needs http:// or https://, a host, and %z, %x and %y.</source>
        <translation>地图无法使用此地址：它需要 http:// 或 https://、主机名以及 %z、%x 和 %y。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="75"/>
        <source>Attribution shown on the map:</source>
        <translation>地图上显示的署名：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="126"/>
        <source>These settings can also be adjusted when setting up a slideshow.</source>
        <translation>这些设置也可以在设置幻灯片放映时调整。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="130"/>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="132"/>
        <source>The animation for switching images can be customized for slideshows.</source>
        <translation>可以为幻灯片放映自定义切换图像的动画。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="137"/>
        <source>Enable animations</source>
        <translation>启用动画</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="198"/>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="199"/>
        <source>This determines how long Lumento waits before switching to the next image in the list.</source>
        <translation>此项决定 Lumento 切换到列表中下一张图像前等待的时间。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="205"/>
        <source>interval:</source>
        <translation>间隔：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="220"/>
        <source>When the end of the image list has been reached Lumento can go to the first image and keep going.</source>
        <translation>到达图像列表末尾时，Lumento 可以转到第一张图像并继续播放。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="225"/>
        <source>loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="236"/>
        <source>Shuffle</source>
        <translation>随机播放</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="237"/>
        <source>The images can either be shown in their normal or a randomly shuffled order.</source>
        <translation>图像可以按正常顺序显示，也可以按随机打乱的顺序显示。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="242"/>
        <source>shuffle</source>
        <translation>随机播放</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="253"/>
        <source>Status info and window buttons</source>
        <translation>状态信息和窗口按钮</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="254"/>
        <source>The status info and the window buttons can either remain visible or be hidden during slideshows.</source>
        <translation>在幻灯片放映期间，状态信息和窗口按钮可以保持可见，也可以隐藏。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="259"/>
        <source>hide status info</source>
        <translation>隐藏状态信息</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="265"/>
        <source>hide window buttons</source>
        <translation>隐藏窗口按钮</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="276"/>
        <source>Include subfolders</source>
        <translation>包括子文件夹</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="277"/>
        <source>When starting a slideshow Lumento can also include images in subfolders.</source>
        <translation>开始幻灯片放映时，Lumento 也可以包括子文件夹中的图像。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="282"/>
        <source>include subfolders</source>
        <translation>包括子文件夹</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="293"/>
        <source>Music files</source>
        <translation>音乐文件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="294"/>
        <source>Lumento can play some background music while a slideshow is running. You can select an individual file or multiple files. Lumento will restart from the beginning once the end is reached. During videos the volume of the music can optionally be reduced.</source>
        <translation>Lumento 可以在幻灯片放映时播放背景音乐。您可以选择单个文件或多个文件。播放到末尾后，Lumento 会从头开始重新播放。播放视频时，可以选择降低音乐音量。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="299"/>
        <source>enable music</source>
        <translation>启用音乐</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="386"/>
        <source>file not found</source>
        <translation>未找到文件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDeleteSymbol.qml" line="9"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDeleteSymbol.qml" line="39"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="474"/>
        <source>Delete?</source>
        <translation>删除？</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="199"/>
        <source>Perform any mouse gesture or press any key combo</source>
        <translation>执行任意鼠标手势或按下任意组合键</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="211"/>
        <source>This key combination is reserved.</source>
        <translation>此组合键已被保留。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="212"/>
        <source>You can use it to reset Lumento to its default state.</source>
        <translation>您可以用它将 Lumento 重置为默认状态。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="218"/>
        <source>The left button is used for moving the main image around.</source>
        <translation>左键用于移动主图像。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="219"/>
        <source>It can be used as part of a shortcut only when combined with modifier buttons (Alt, Ctrl, etc.).</source>
        <translation>只有与修饰键（Alt、Ctrl 等）组合时，它才能用作快捷键的一部分。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="310"/>
        <source>Old shortcut:</source>
        <translation>旧快捷键：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateEntry.qml" line="66"/>
        <source>click and drag to reorder</source>
        <translation>单击并拖动以重新排序</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateRow.qml" line="94"/>
        <source>cycle through actions one by one</source>
        <translation>逐个循环执行操作</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateRow.qml" line="108"/>
        <source>reset after:</source>
        <translation>重置间隔：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateRow.qml" line="125"/>
        <source>run all actions at once</source>
        <translation>同时执行所有操作</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="102"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="115"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="186"/>
        <source>Shortcuts not saved</source>
        <translation>快捷键未保存</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="103"/>
        <source>The order of the duplicate shortcuts could not be saved.</source>
        <translation>无法保存重复快捷键的顺序。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="116"/>
        <source>Duplicate shortcuts</source>
        <translation>重复的快捷键</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="117"/>
        <source>In Lumento, a key or mouse combination can be used for more than one shortcut action. In such a situation, Lumento by default loops through the actions one by one each time the shortcut is triggered. Alternatively, all shortcut actions can be executed at the same time each time the shortcut is triggered. That behavior, and the order of the shortcuts (drag-and-drop of the entries) can be configured here. If you want to edit the key or mouse combinations or the associated shortcut actions, you can do so by visiting the other tabs on the left.</source>
        <translation>在 Lumento 中，一个按键或鼠标组合可以用于多个快捷键操作。在这种情况下，默认每次触发该快捷键时，Lumento 会逐个循环执行这些操作。也可以在每次触发快捷键时同时执行所有快捷键操作。可在此配置该行为以及快捷键的顺序（拖放条目）。如果要编辑按键或鼠标组合或关联的快捷键操作，请访问左侧的其他标签页。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="145"/>
        <source>no duplicate shortcuts found</source>
        <translation>未找到重复的快捷键</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="61"/>
        <source>executable:</source>
        <translation>可执行文件：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="87"/>
        <source>additional flags:</source>
        <translation>附加参数：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="101"/>
        <source>quit after calling executable</source>
        <translation>调用可执行文件后退出</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="114"/>
        <source>add shortcut</source>
        <translation>添加快捷键</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="128"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="607"/>
        <source>no key combination set</source>
        <translation>未设置组合键</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalChip.qml" line="38"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="431"/>
        <source>Click to change shortcut</source>
        <translation>单击以更改快捷键</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="116"/>
        <source>The external shortcuts could not be saved.</source>
        <translation>无法保存外部快捷键。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="262"/>
        <source>External shortcuts</source>
        <translation>外部快捷键</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="263"/>
        <source>In addition to a wide range of built-in shortcut actions, any external application, command, or script can be used as shortcut action. Note that relative file paths are not supported, however, you can use the following placeholders:</source>
        <translation>除了大量内置的快捷键操作外，任何外部应用程序、命令或脚本都可以用作快捷键操作。请注意，不支持相对文件路径，但可以使用以下占位符：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="264"/>
        <source>filename including path</source>
        <translation>包含路径的文件名</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="265"/>
        <source>filename without path</source>
        <translation>不含路径的文件名</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="266"/>
        <source>directory containing file</source>
        <translation>文件所在的目录</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="267"/>
        <source>If you type out a path, make sure to escape spaces accordingly by prepending a backslash:</source>
        <translation>如果输入路径，请确保在空格前加上反斜杠进行转义：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="268"/>
        <source>Please note: any external shortcut action that is not associated with any mouse or key combination will not be saved.</source>
        <translation>请注意：任何未关联鼠标或按键组合的外部快捷键操作都不会被保存。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="285"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="655"/>
        <source>This symbol indicates a key or mouse combination that is set for more than one shortcut action (for internal and external actions combined).</source>
        <translation>此符号表示某个按键或鼠标组合被设置给了多个快捷键操作（内部和外部操作合计）。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="294"/>
        <source>add new external shortcut action</source>
        <translation>添加新的外部快捷键操作</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="323"/>
        <source>no external shortcuts set</source>
        <translation>未设置外部快捷键</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="41"/>
        <source>Escape key handling</source>
        <translation>Esc 键处理</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="43"/>
        <source>The Escape key can be used to cancel special actions or modes instead of any configured shortcut action. Here the behavior in certain specific situations can be configured.</source>
        <translation>Esc 键可以用于取消特殊操作或模式，而不执行任何已配置的快捷键操作。可在此配置在某些特定情况下的行为。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="50"/>
        <source>leave document viewer if inside</source>
        <translation>如果在文档阅读器中则退出</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="58"/>
        <source>leave archive viewer if inside</source>
        <translation>如果在压缩包阅读器中则退出</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="66"/>
        <source>hide barcodes if any visible</source>
        <translation>如果有可见的条形码则隐藏</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="74"/>
        <source>remove filter if any set</source>
        <translation>如果设置了筛选则移除</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="82"/>
        <source>leave photo sphere if any entered</source>
        <translation>如果已进入全景球则退出</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="68"/>
        <source>Move image with mouse</source>
        <translation>用鼠标移动图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="70"/>
        <source>Lumento can use both the left button of the mouse and the mouse wheel to move the image around. In that case, however, these actions are not available for shortcuts anymore, except when combined with one or more modifier buttons (Alt, Ctrl, etc.).</source>
        <translation>Lumento 可以同时使用鼠标左键和鼠标滚轮来移动图像。不过，这样一来，这些操作就不能再用于快捷键，除非与一个或多个修饰键（Alt、Ctrl 等）组合使用。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="77"/>
        <source>move image with left button</source>
        <translation>用左键移动图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="85"/>
        <source>move image with mouse wheel</source>
        <translation>用鼠标滚轮移动图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="99"/>
        <source>Double click</source>
        <translation>双击</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="100"/>
        <source>A double click is defined as two clicks in quick succession. This means that Lumento will have to wait a certain amount of time to see if there is a second click before acting on a single click. Thus, the threshold (specified in milliseconds) for detecting double clicks should be as small as possible while still allowing for reliable detection of double clicks. Setting this value to zero disables double clicks and treats them as two distinct single clicks.</source>
        <translation>双击定义为快速连续的两次单击。这意味着 Lumento 必须等待一定时间，确认是否有第二次单击后，才能对单击做出响应。因此，检测双击的阈值（以毫秒为单位）应尽可能小，同时仍能可靠地检测双击。将此值设为零会禁用双击，并将其视为两次独立的单击。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="107"/>
        <source>threshold:</source>
        <translation>阈值：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="123"/>
        <source>Mouse Wheel</source>
        <translation>鼠标滚轮</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="124"/>
        <source>The speed of scrolling is determined by a variety of factors. A touchpad typically allows for near pixel-perfect movements, whereas physical mice typically move the wheel in fixed steps. With certain hardware this can result in the physical mouse wheel to register a slow scrolling speed. Thus, the speed of scrolling with a mouse wheel can be scaled up here. Note that this setting does not affect the zoom speed!</source>
        <translation>滚动速度由多种因素决定。触摸板通常可以实现近乎像素级的精确移动，而物理鼠标的滚轮通常以固定的步长移动。在某些硬件上，这可能导致物理鼠标滚轮的滚动速度较慢。因此，可以在此放大鼠标滚轮的滚动速度。请注意，此设置不会影响缩放速度！</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="131"/>
        <source>Increase scroll speed</source>
        <translation>提高滚动速度</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="140"/>
        <source>Scaling factor</source>
        <translation>缩放系数</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="163"/>
        <source>On certain hardware, moving the mouse wheel by a single click can trigger multiple distinct mouse wheel events. Here a repeat delay can be set, which makes sure that any shortcut using mouse wheels is only triggered once until the configured delay has passed. Setting this to a value of 0 disabled this check altogether.</source>
        <translation>在某些硬件上，鼠标滚轮滚动一格可能会触发多个不同的滚轮事件。可在此设置重复延迟，以确保在经过所设置的延迟之前，任何使用鼠标滚轮的快捷键只触发一次。将此值设为 0 将完全禁用此检查。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="171"/>
        <source>Repeat delay</source>
        <translation>重复延迟</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="189"/>
        <source>Hide mouse cursor</source>
        <translation>隐藏鼠标光标</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="190"/>
        <source>Whenever an image is viewed and mouse cursor rests on the image it is possible to hide the mouse cursor after a set timeout. This way the cursor does not get in the way of actually viewing an image.</source>
        <translation>在查看图像且鼠标光标停留在图像上时，可以在设定的超时时间后隐藏鼠标光标。这样光标就不会妨碍查看图像。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="197"/>
        <source>hide cursor after timeout</source>
        <translation>超时后隐藏光标</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="18"/>
        <source>Viewing Images</source>
        <translation>查看图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="19"/>
        <source>Current File</source>
        <translation>当前文件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="20"/>
        <source>Current Folder</source>
        <translation>当前文件夹</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="28"/>
        <source>Next image</source>
        <translation>下一张图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="29"/>
        <source>Previous image</source>
        <translation>上一张图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="30"/>
        <source>Go to first image</source>
        <translation>转到第一张图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="31"/>
        <source>Go to last image</source>
        <translation>转到最后一张图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="32"/>
        <source>Next archive or document</source>
        <translation>下一个压缩包或文档</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="33"/>
        <source>Previous archive or document</source>
        <translation>上一个压缩包或文档</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="34"/>
        <source>Next sibling file</source>
        <translation>下一个同级文件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="35"/>
        <source>Previous sibling file</source>
        <translation>上一个同级文件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="36"/>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="37"/>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="38"/>
        <source>Zoom to Actual Size (toggle)</source>
        <translation>缩放到实际大小（切换）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="39"/>
        <source>Specify desired zoom level</source>
        <translation>指定所需缩放级别</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="40"/>
        <source>Zoom to Fit Window (toggle)</source>
        <translation>缩放以适应窗口（切换）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="41"/>
        <source>Reset Zoom</source>
        <translation>重置缩放</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="42"/>
        <source>Rotate Right</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="43"/>
        <source>Rotate Left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="44"/>
        <source>Reset Rotation</source>
        <translation>重置旋转</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="45"/>
        <source>Mirror Horizontally</source>
        <translation>水平镜像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="46"/>
        <source>Mirror Vertically</source>
        <translation>垂直镜像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="47"/>
        <source>Reset Mirror</source>
        <translation>重置镜像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="48"/>
        <source>Load a random image</source>
        <translation>加载随机图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="49"/>
        <source>Hide/Show face tags (stored in metadata)</source>
        <translation>隐藏/显示人脸标记（存储在元数据中）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="51"/>
        <source>Find next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="52"/>
        <source>Load image at actual size by default (toggle)</source>
        <translation>默认以实际大小加载图像（切换）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="53"/>
        <source>Stream content to Chromecast device</source>
        <translation>将内容投放到 Chromecast 设备</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="54"/>
        <source>Flick view left</source>
        <translation>向左快速滑动视图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="55"/>
        <source>Flick view right</source>
        <translation>向右快速滑动视图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="56"/>
        <source>Flick view up</source>
        <translation>向上快速滑动视图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="57"/>
        <source>Flick view down</source>
        <translation>向下快速滑动视图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="58"/>
        <source>Move view left</source>
        <translation>向左移动视图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="59"/>
        <source>Move view right</source>
        <translation>向右移动视图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="60"/>
        <source>Move view up</source>
        <translation>向上移动视图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="61"/>
        <source>Move view down</source>
        <translation>向下移动视图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="62"/>
        <source>Go to left edge of image</source>
        <translation>转到图像左边缘</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="63"/>
        <source>Go to right edge of image</source>
        <translation>转到图像右边缘</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="64"/>
        <source>Go to top edge of image</source>
        <translation>转到图像顶部边缘</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="65"/>
        <source>Go to bottom edge of image</source>
        <translation>转到图像底部边缘</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="66"/>
        <source>Remove star rating of image</source>
        <translation>移除图像的星级评分</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="67"/>
        <source>Set rating of image to 1 star</source>
        <translation>将图像评分设为 1 星</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="68"/>
        <source>Set rating of image to 2 stars</source>
        <translation>将图像评分设为 2 星</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="69"/>
        <source>Set rating of image to 3 stars</source>
        <translation>将图像评分设为 3 星</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="70"/>
        <source>Set rating of image to 4 stars</source>
        <translation>将图像评分设为 4 星</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="71"/>
        <source>Set rating of image to 5 stars</source>
        <translation>将图像评分设为 5 星</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="73"/>
        <source>Enter viewer mode</source>
        <translation>进入阅读模式</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="74"/>
        <source>Rename File</source>
        <translation>重命名文件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="75"/>
        <source>Delete File</source>
        <translation>删除文件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="76"/>
        <source>Delete File permanently (without confirmation)</source>
        <translation>永久删除文件（无需确认）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="77"/>
        <source>Move file to trash (without confirmation)</source>
        <translation>将文件移至回收站（无需确认）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="78"/>
        <source>Restore file from trash</source>
        <translation>从回收站恢复文件</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="79"/>
        <source>Copy File to a New Location</source>
        <translation>将文件复制到新位置</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="80"/>
        <source>Move File to a New Location</source>
        <translation>将文件移动到新位置</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="81"/>
        <source>Copy Image to Clipboard</source>
        <translation>复制图像到剪贴板</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="82"/>
        <source>Save image in another format</source>
        <translation>以其他格式保存图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="83"/>
        <source>Print current photo</source>
        <translation>打印当前照片</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="84"/>
        <source>Play/Pause animation/video</source>
        <translation>播放/暂停动画/视频</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="85"/>
        <source>Go ahead 5 seconds in video</source>
        <translation>视频前进 5 秒</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="86"/>
        <source>Go back 5 seconds in video</source>
        <translation>视频后退 5 秒</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="87"/>
        <source>Start tagging faces</source>
        <translation>开始标记人脸</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="88"/>
        <source>Enter photo sphere</source>
        <translation>进入全景球</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="89"/>
        <source>Detect QR and barcodes</source>
        <translation>检测二维码和条形码</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="90"/>
        <source>Crop image</source>
        <translation>裁剪图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="92"/>
        <source>Open file (browse images)</source>
        <translation>打开文件（浏览图像）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="93"/>
        <source>Show map explorer</source>
        <translation>显示地图浏览器</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="94"/>
        <source>Filter images in folder</source>
        <translation>筛选文件夹中的图像</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="95"/>
        <source>Advanced image sort (Setup)</source>
        <translation>高级图像排序（配置）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="96"/>
        <source>Advanced image sort (Quickstart)</source>
        <translation>高级图像排序（快速开始）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="97"/>
        <source>Start Slideshow (Setup)</source>
        <translation>开始幻灯片放映（配置）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="98"/>
        <source>Start Slideshow (Quickstart)</source>
        <translation>开始幻灯片放映（快速开始）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="100"/>
        <source>Show Context Menu</source>
        <translation>显示右键菜单</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="101"/>
        <source>Hide/Show main menu</source>
        <translation>隐藏/显示主菜单</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="102"/>
        <source>Hide/Show metadata</source>
        <translation>隐藏/显示元数据</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="103"/>
        <source>Hide/Show thumbnails</source>
        <translation>隐藏/显示缩略图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="104"/>
        <source>Toggle fullscreen mode</source>
        <translation>切换全屏模式</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="105"/>
        <source>Close window (hides to system tray if enabled)</source>
        <translation>关闭窗口（如已启用则隐藏到系统托盘）</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="106"/>
        <source>Quit Lumento</source>
        <translation>退出 Lumento</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="108"/>
        <source>Show Settings</source>
        <translation>显示设置</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="109"/>
        <source>About Lumento</source>
        <translation>关于 Lumento</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="110"/>
        <source>Show log/debug messages</source>
        <translation>显示日志/调试信息</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="111"/>
        <source>Reset current session</source>
        <translation>重置当前会话</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="112"/>
        <source>Reset current session and hide window</source>
        <translation>重置当前会话并隐藏窗口</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="187"/>
        <source>The shortcuts could not be written. Your changes are kept on this page.</source>
        <translation>无法写入快捷键。您的更改仍保留在此页面上。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="551"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="38"/>
        <source>Sibling Settings</source>
        <translation>同级文件设置</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="623"/>
        <source>Lumento is highly customizable by shortcuts. Both key shortcuts and mouse gestures can be used. The list of all available actions is available below and can be filtered by keywords. A key shortcut or mouse gesture can be assigned to multiple actions. How this situation is handled can be adjusted from another tab that can be found along the left side of the window.</source>
        <translation>Lumento 可以通过快捷键进行高度自定义，按键快捷键和鼠标手势都可以使用。下面列出了所有可用的操作，并可按关键词筛选。一个按键快捷键或鼠标手势可以分配给多个操作。这种情况的处理方式可以在窗口左侧的另一个标签页中调整。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="662"/>
        <source>Type here any text to filter the list of shortcuts and key/mouse combinations</source>
        <translation>在此输入任意文字以筛选快捷键和按键/鼠标组合列表</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="704"/>
        <source>no shortcut found</source>
        <translation>未找到快捷键</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="33"/>
        <source>Changes will be saved automatically</source>
        <translation>更改将自动保存</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="44"/>
        <source>A sibling of a file is the first file in a sibling folder. That is the next/previous folder in the current parent folder. If there is none, Lumento can move up a certain number of levels and descend down a certain number of levels to find the sibling file. Setting the maximum levels down to 0 and maximum levels up to 1 restricts Lumento to only look for folders in its immediate parent and no further.</source>
        <translation>文件的同级文件是指同级文件夹中的第一个文件，即当前上级文件夹中的下一个/上一个文件夹。如果没有，Lumento 可以向上移动一定层数，再向下深入一定层数来查找同级文件。将最大向下层数设为 0、最大向上层数设为 1，可以限制 Lumento 只在直接上级文件夹中查找文件夹，而不再深入。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="51"/>
        <source>Maximum number of levels up:</source>
        <translation>最大向上层数：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="64"/>
        <source>Maximum number of levels down:</source>
        <translation>最大向下层数：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="77"/>
        <source>Maximum number of iterations in total:</source>
        <translation>总共最大迭代次数：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="125"/>
        <source>Spacing</source>
        <translation>间距</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="127"/>
        <source>Lumento preloads thumbnails for all files in the current folder and lines them up side by side. In between each thumbnail image it is possible to add a little bit of blank space to better separate the individual images.</source>
        <translation>Lumento 会为当前文件夹中的所有文件预加载缩略图，并将它们并排排列。可以在每张缩略图之间添加一点空白，以便更好地区分各个图像。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="148"/>
        <source>Highlight</source>
        <translation>高亮</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="149"/>
        <source>The thumbnail corresponding to the currently loaded image is highlighted so that it is easy to spot. The same highlight effect is used when hovering over a thumbnail image. The different effects can be combined as desired.</source>
        <translation>与当前加载图像对应的缩略图会高亮显示，以便轻松找到。鼠标悬停在缩略图上时也使用相同的高亮效果。不同的效果可以根据需要组合使用。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="159"/>
        <source>invert background color</source>
        <translation>反转背景颜色</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="166"/>
        <source>invert label color</source>
        <translation>反转标签颜色</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="173"/>
        <source>line below</source>
        <translation>下划线</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="180"/>
        <source>magnify</source>
        <translation>放大</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="194"/>
        <source>lift up</source>
        <translation>上浮</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="222"/>
        <source>Top or Bottom</source>
        <translation>顶部或底部</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="223"/>
        <source>With the integrated interface, the thumbnail bar can be shown along the top or bottom edge of the main area. Note that this setting is preserved when changing the interface variant.</source>
        <translation>在集成界面中，缩略图栏可以显示在主区域的顶部或底部边缘。请注意，更改界面变体时会保留此设置。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="230"/>
        <source>Enable thumbnail bar</source>
        <translation>启用缩略图栏</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="272"/>
        <source>Center on active</source>
        <translation>居中显示当前项</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="273"/>
        <source>When switching between images Lumento always makes sure that the thumbnail corresponding to the currently viewed image is visible somewhere along the thumbnail bar. Additionally it is possible to tell Lumento to not only keep it visible but also keep it in the center of the edge.</source>
        <translation>在图像之间切换时，Lumento 总会确保与当前查看图像对应的缩略图在缩略图栏中可见。此外，还可以让 Lumento 不仅保持其可见，而且使其保持在边缘的中央。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="280"/>
        <source>keep active thumbnail in center</source>
        <translation>将当前缩略图保持在中央</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="293"/>
        <source>The visibility of the thumbnail bar can be set depending on personal choice. The bar can either always be kept visible, it can be hidden unless the mouse cursor is close to the respective screen edge, or it can be kept visible unless the main image has been zoomed in.</source>
        <translation>可以根据个人喜好设置缩略图栏的可见性。缩略图栏可以始终保持可见，也可以在鼠标光标靠近相应屏幕边缘之前保持隐藏，或者在主图像放大之前保持可见。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="89"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="91"/>
        <source>The thumbnails are typically hidden behind one of the screen edges. Which screen edge can be specified in the interface settings. The size of the thumbnails refers to the maximum size of each individual thumbnail image.</source>
        <translation>缩略图通常隐藏在某个屏幕边缘后面，具体是哪个屏幕边缘可以在界面设置中指定。缩略图的大小是指每张缩略图的最大尺寸。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="115"/>
        <source>The thumbnail for an image can either be scaled to fit fully inside the maximum size specified above, or it can be scaled and cropped such that it takes up all available space. In the latter case some parts of a thumbnail image might be cut off. In addition, thumbnails that are smaller than the size specified above can be kept at their original size.</source>
        <translation>图像的缩略图可以缩放以完全适应上面指定的最大尺寸，也可以缩放并裁剪以占满所有可用空间。后一种情况下，缩略图的某些部分可能会被裁掉。此外，小于上面指定尺寸的缩略图可以保持原始尺寸。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="117"/>
        <source>A third option is to scale all thumbnails to the height of the bar and vary their width. Note that this requires all thumbnails to be preloaded at the start potentially causing short stutters in the interface. Such a listing of images at various widths can also be a little more difficult to scroll through.</source>
        <translation>第三种选项是将所有缩略图缩放到缩略图栏的高度，宽度则各不相同。请注意，这需要在开始时预加载所有缩略图，可能导致界面短暂卡顿。这种宽度不一的图像列表滚动浏览起来也可能稍微困难一些。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="127"/>
        <source>fit thumbnail</source>
        <translation>适应缩略图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="134"/>
        <source>scale and crop thumbnail</source>
        <translation>缩放并裁剪缩略图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="167"/>
        <source>Icons only</source>
        <translation>仅图标</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="168"/>
        <source>Instead of loading actual thumbnail images in the background, Lumento can instead simply show the respective icon for the filetype. This requires much fewer resources and time but is not as user friendly.</source>
        <translation>Lumento 可以不在后台加载实际的缩略图，而只显示相应文件类型的图标。这需要的资源和时间要少得多，但不够友好。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="178"/>
        <source>use actual thumbnail images</source>
        <translation>使用实际缩略图</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="185"/>
        <source>use filetype icons</source>
        <translation>使用文件类型图标</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="51"/>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="53"/>
        <source>On top of each thumbnail image Lumento can put a small text label with the filename. The font size of the filename is freely adjustable. If a filename is too long for the available space only the beginning and end of the filename will be visible. Additionally, the label of thumbnails that are neither loaded nor hovered can be shown with less opacity.</source>
        <translation>Lumento 可以在每张缩略图上方放置一个显示文件名的小文字标签。文件名的字号可以自由调整。如果文件名太长，超出可用空间，则只显示文件名的开头和结尾。此外，既未加载也未悬停的缩略图的标签可以以较低的不透明度显示。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="60"/>
        <source>show filename label</source>
        <translation>显示文件名标签</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="88"/>
        <source>decrease opacity for inactive thumbnails</source>
        <translation>降低非活动缩略图的不透明度</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="103"/>
        <source>Lumento can show additional information about an image in the form of a tooltip that is shown when the mouse cursor hovers above a thumbnail. The displayed information includes the full file name, file size, and file type.</source>
        <translation>Lumento 可以以工具提示的形式显示有关图像的更多信息，当鼠标光标悬停在缩略图上时显示。显示的信息包括完整文件名、文件大小和文件类型。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="113"/>
        <source>The folder cannot be used for the thumbnail cache: %1</source>
        <translation>该文件夹无法用于缩略图缓存：%1</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="156"/>
        <source>Thumbnails can be cached, so that each later time they are needed they are produced almost at once. The cache follows the common standard for thumbnail caches shared between applications.</source>
        <translation>缩略图可以被缓存，这样以后每次需要时几乎都能立即生成。该缓存遵循应用程序之间共享缩略图缓存的通用标准。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="166"/>
        <source>enable cache</source>
        <translation>启用缓存</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="175"/>
        <source>use default cache directory</source>
        <translation>使用默认缓存目录</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="187"/>
        <source>Click to select custom base directory for thumbnail cache</source>
        <translation>单击以选择缩略图缓存的自定义基础目录</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="215"/>
        <source>Exclude folders</source>
        <translation>排除文件夹</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="216"/>
        <source>When an image is loaded Lumento preloads thumbnails for all images found in the current folder. Certain types of network folders and some cloud providers do not fully sync their files unless accessed. To avoid unnecessarily downloading large amount of files, it is possible to exclude specific directories from any sort of caching and preloading. Note that for files in these folders you will still see thumbnails consisting of filetype icons.</source>
        <translation>加载图像时，Lumento 会为当前文件夹中找到的所有图像预加载缩略图。某些类型的网络文件夹和部分云服务提供商只有在访问文件时才会完全同步。为避免不必要地下载大量文件，可以将特定目录排除在任何形式的缓存和预加载之外。请注意，对于这些文件夹中的文件，您仍会看到由文件类型图标构成的缩略图。</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="225"/>
        <source>Exclude network shares (if any) from caching</source>
        <translation>将网络共享（如有）排除在缓存之外</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="241"/>
        <source>Cloud providers to exclude from caching:</source>
        <translation>要排除在缓存之外的云服务提供商：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="280"/>
        <source>Do not cache these folders:</source>
        <translation>不缓存以下文件夹：</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="288"/>
        <source>One folder per line</source>
        <translation>每行一个文件夹</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="302"/>
        <source>Add folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="323"/>
        <source>How many threads</source>
        <translation>线程数</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="324"/>
        <source>In order to speed up loading all the thumbnails in a folder Lumento uses multiple threads simultaneously. On more powerful systems, a larger number of threads can result in much faster loading of all the thumbnails of a folder. Too many threads, however, might make a system feel slow for a short time.</source>
        <translation>为了加快加载文件夹中所有缩略图的速度，Lumento 会同时使用多个线程。在性能较强的系统上，更多的线程可以大大加快加载文件夹中所有缩略图的速度。不过，线程过多可能会使系统在短时间内感觉变慢。</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="41"/>
        <source>dark gray</source>
        <translation>深灰色</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="42"/>
        <source>dark red</source>
        <translation>深红色</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="43"/>
        <source>dark green</source>
        <translation>深绿色</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="44"/>
        <source>dark blue</source>
        <translation>深蓝色</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="45"/>
        <source>dark orange</source>
        <translation>深橙色</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="46"/>
        <source>light gray</source>
        <translation>浅灰色</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="47"/>
        <source>light red</source>
        <translation>浅红色</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="48"/>
        <source>light green</source>
        <translation>浅绿色</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="49"/>
        <source>light blue</source>
        <translation>浅蓝色</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="50"/>
        <source>light orange</source>
        <translation>浅橙色</translation>
    </message>
</context>
<context>
    <name>slideshow</name>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="12"/>
        <source>Slideshow setup</source>
        <translation>幻灯片放映配置</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="40"/>
        <source>Start slideshow</source>
        <translation>开始幻灯片放映</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="53"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="32"/>
        <source>immediately, without animation</source>
        <translation>立即，无动画</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="55"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="34"/>
        <source>pretty fast animation</source>
        <translation>较快的动画</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="57"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="36"/>
        <source>not too fast and not too slow</source>
        <translation>不快不慢</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="58"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="37"/>
        <source>very slow animation</source>
        <translation>非常慢的动画</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="194"/>
        <source>interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="215"/>
        <source>animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="222"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="151"/>
        <source>Ken Burns effect</source>
        <translation>Ken Burns 效果</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="222"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="151"/>
        <source>opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="223"/>
        <source>along x-axis</source>
        <translation>沿 X 轴</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="223"/>
        <source>along y-axis</source>
        <translation>沿 Y 轴</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="224"/>
        <source>rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="224"/>
        <source>explosion</source>
        <translation>爆炸</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="225"/>
        <source>implosion</source>
        <translation>内爆</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="225"/>
        <source>choose one at random</source>
        <translation>随机选择</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="237"/>
        <source>animation speed</source>
        <translation>动画速度</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="247"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="163"/>
        <source>slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="263"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="177"/>
        <source>fast</source>
        <translation>快</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="271"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="185"/>
        <source>current speed</source>
        <translation>当前速度</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="284"/>
        <source>looping</source>
        <translation>循环</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="290"/>
        <source>loop over all files</source>
        <translation>循环播放所有文件</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="302"/>
        <source>shuffle</source>
        <translation>随机播放</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="308"/>
        <source>shuffle all files</source>
        <translation>随机播放所有文件</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="320"/>
        <source>subfolders</source>
        <translation>子文件夹</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="326"/>
        <source>include images in subfolders</source>
        <translation>包括子文件夹中的图像</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="338"/>
        <source>status info</source>
        <translation>状态信息</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="344"/>
        <source>hide status info during slideshow</source>
        <translation>幻灯片放映期间隐藏状态信息</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="356"/>
        <source>window buttons</source>
        <translation>窗口按钮</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="362"/>
        <source>hide window buttons during slideshow</source>
        <translation>幻灯片放映期间隐藏窗口按钮</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="375"/>
        <source>music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="384"/>
        <source>enable music</source>
        <translation>启用音乐</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="187"/>
        <source>Click to go to the previous image</source>
        <translation>单击转到上一张图像</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="188"/>
        <source>Click to go to the next image</source>
        <translation>单击转到下一张图像</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="189"/>
        <source>Click to exit slideshow</source>
        <translation>单击退出幻灯片放映</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="190"/>
        <source>Click to pause slideshow</source>
        <translation>单击暂停幻灯片放映</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="191"/>
        <source>Click to play slideshow</source>
        <translation>单击播放幻灯片放映</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControlsModernPopout.qml" line="12"/>
        <source>Slideshow</source>
        <comment>Window title</comment>
        <translation>幻灯片放映</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="45"/>
        <source>Slideshow started.</source>
        <translation>幻灯片放映已开始。</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="309"/>
        <source>Slideshow</source>
        <translation>幻灯片放映</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <location filename="../qml/image/LMImageStartupError.qml" line="12"/>
        <source>Unable to open</source>
        <translation>无法打开</translation>
    </message>
</context>
<context>
    <name>statusinfo</name>
    <message>
        <location filename="../qml/ongoing/modern/elements/LMStatusInfoMouseAreaModern.qml" line="11"/>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernDragArea.qml" line="20"/>
        <source>Click and drag to move status info around</source>
        <translation>单击并拖动以移动状态信息</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernCasting.qml" line="26"/>
        <source>Connected to:</source>
        <translation>已连接到：</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernColorProfile.qml" line="33"/>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="35"/>
        <source>unknown color profile</source>
        <translation>未知颜色配置文件</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernFilterBox.qml" line="35"/>
        <source>Filter:</source>
        <extracomment>This refers to the currently set filter</extracomment>
        <translation>筛选：</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernFilterBox.qml" line="67"/>
        <source>Click to remove filter</source>
        <translation>单击以移除筛选</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernItemsBox.qml" line="78"/>
        <source>Click and drag to move window around</source>
        <translation>单击并拖动以移动窗口</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernItemsBox.qml" line="93"/>
        <source>Click anywhere to open a file</source>
        <translation>单击任意位置以打开文件</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="61"/>
        <source>status info</source>
        <translation>状态信息</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="163"/>
        <source>This is a beta release and is intended for testing only.</source>
        <translation>这是测试版，仅供测试使用。</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="178"/>
        <source>Special Action</source>
        <translation>特殊操作</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="215"/>
        <source>Status info</source>
        <translation>状态信息</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="221"/>
        <source>Manage status info</source>
        <translation>管理状态信息</translation>
    </message>
</context>
<context>
    <name>streaming</name>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="11"/>
        <source>Streaming (Chromecast)</source>
        <translation>投屏 (Chromecast)</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="23"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="33"/>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="130"/>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="152"/>
        <source>No devices found</source>
        <translation>未找到设备</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="145"/>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="150"/>
        <source>Looking for Chromecast devices</source>
        <translation>正在查找 Chromecast 设备</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="151"/>
        <source>Select which device to connect to</source>
        <translation>选择要连接的设备</translation>
    </message>
</context>
<context>
    <name>thumbnails</name>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="45"/>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="85"/>
        <source>Reload thumbnail</source>
        <translation>重新加载缩略图</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnails.qml" line="195"/>
        <source>No file loaded</source>
        <translation>未加载文件</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsTile.qml" line="174"/>
        <source>File size:</source>
        <translation>文件大小：</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsTile.qml" line="176"/>
        <source>File type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="95"/>
        <source>thumbnail image</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="143"/>
        <source>visibility</source>
        <translation>可见性</translation>
    </message>
</context>
<context>
    <name>trayicon</name>
    <message>
        <location filename="../qml/ongoing/LMTrayIcon.qml" line="41"/>
        <source>Show Lumento</source>
        <translation>显示 Lumento</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMTrayIcon.qml" line="42"/>
        <source>Hide Lumento</source>
        <translation>隐藏 Lumento</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMTrayIcon.qml" line="47"/>
        <source>Quit Lumento</source>
        <translation>退出 Lumento</translation>
    </message>
</context>
<context>
    <name>unavailable</name>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="45"/>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="46"/>
        <source>This file type does not support face tags.</source>
        <translation>此文件类型不支持人脸标记。</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="54"/>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="107"/>
        <source>Feature unavailable</source>
        <translation>功能不可用</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="55"/>
        <source>Streaming is not supported by this build of Lumento.</source>
        <translation>此 Lumento 版本不支持投屏。</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="108"/>
        <source>Photo spheres are not supported by this build of Lumento.</source>
        <translation>此 Lumento 版本不支持全景球。</translation>
    </message>
</context>
<context>
    <name>wizard</name>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="352"/>
        <source>Start Lumento</source>
        <translation>启动 Lumento</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="387"/>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="402"/>
        <source>Error:</source>
        <translation>错误：</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="400"/>
        <source>Unable to store interface selection</source>
        <translation>无法保存界面选择</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="401"/>
        <source>Lumento was unable to store your interface selection. If this issue persists, try changing it later from the settings manager.</source>
        <translation>Lumento 无法保存您选择的界面。如果此问题持续出现，请稍后尝试在设置管理器中更改。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="470"/>
        <source>No issues were found.</source>
        <translation>未发现任何问题。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="479"/>
        <source>Reset shortcuts?</source>
        <translation>重置快捷键？</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="479"/>
        <source>This will replace the current shortcuts with the default set. Continue?</source>
        <translation>这将用默认快捷键替换当前的快捷键。是否继续？</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="524"/>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="567"/>
        <source>Reset successful</source>
        <translation>重置成功</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="524"/>
        <source>The shortcuts were reset successfully.</source>
        <translation>快捷键已成功重置。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="530"/>
        <source>Reset settings?</source>
        <translation>重置设置？</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="530"/>
        <source>This will replace the current settings with their defaults. Continue?</source>
        <translation>这将把当前设置替换为默认值。是否继续？</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="567"/>
        <source>The settings were reset successfully.</source>
        <translation>设置已成功重置。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="583"/>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="583"/>
        <source>All extensions have been enabled.</source>
        <translation>已启用所有扩展。</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="586"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="586"/>
        <source>Failed to enable all extensions. Please try to enable them manually from the settings manager.</source>
        <translation>无法启用所有扩展。请尝试在设置管理器中手动启用。</translation>
    </message>
</context>
<context>
    <name>zoom</name>
    <message>
        <location filename="../qml/actions/LMEnterZoomLevel.qml" line="21"/>
        <location filename="../qml/actions/LMEnterZoomLevel.qml" line="111"/>
        <source>Zoom level</source>
        <translation>缩放级别</translation>
    </message>
</context>
</TS>
