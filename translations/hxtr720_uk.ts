<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="uk">
<context>
    <name>hx</name>
    <message>
        <source>option %1 needs a non-empty value after &apos;=&apos;</source>
        <translation>параметру %1 потрібне непорожнє значення після «=»</translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1 (спробуйте --help)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (try --help)</source>
        <translation>неочікуваний аргумент «%1» (спробуйте --help)</translation>
    </message>
    <message>
        <source>option --%1 needs a non-empty value</source>
        <translation>параметру --%1 потрібне непорожнє значення</translation>
    </message>
    <message>
        <source>no command given (try --help)</source>
        <translation>команду не задано (спробуйте --help)</translation>
    </message>
    <message>
        <source>the running program is still starting; try again</source>
        <translation>запущена програма ще стартує; спробуйте ще раз</translation>
    </message>
    <message>
        <source>the program&apos;s window has a dialog open; close it and try again</source>
        <translation>у вікні програми відкрито діалог; закрийте його і спробуйте ще раз</translation>
    </message>
    <message>
        <source>virtual keyboard, memory in %1</source>
        <translation>віртуальна клавіатура, пам&apos;ять у %1</translation>
    </message>
    <message>
        <source>--language: no texts in &apos;%1&apos; (there are %2)</source>
        <translation>--language: текстів мовою «%1» немає (є: %2)</translation>
    </message>
    <message>
        <source>Print this text and exit.</source>
        <translation>Вивести цей текст і завершити роботу.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Вивести версію і завершити роботу.</translation>
    </message>
    <message>
        <source>Start in the notification area without showing the window.</source>
        <translation>Запуститися в області сповіщень, не показуючи вікна.</translation>
    </message>
    <message>
        <source>Keep keymap.bin, MacroDefine.bin and Configure/ in DIR.</source>
        <translation>Зберігати keymap.bin, MacroDefine.bin і Configure/ у теці DIR.</translation>
    </message>
    <message>
        <source>Use the built-in virtual keyboard; its memory is kept in FILE (given as --virtual-keyboard=FILE; default: virtual-keyboard.bin in the data folder).</source>
        <translation>Використовувати вбудовану віртуальну клавіатуру; її пам&apos;ять зберігається у файлі FILE (задається як --virtual-keyboard=FILE; типово: virtual-keyboard.bin у теці даних).</translation>
    </message>
    <message>
        <source>Log every report to and from the keyboard in FILE.</source>
        <translation>Записувати кожен звіт до клавіатури й від неї у файл FILE.</translation>
    </message>
    <message>
        <source>Speak CODE (en, uk) for this run instead of the desktop&apos;s language.</source>
        <translation>Говорити мовою CODE (en, uk) у цьому запуску замість мови стільниці.</translation>
    </message>
    <message>
        <source>Write the main window as PNG to FILE once the keyboard is read, then exit.</source>
        <translation>Записати головне вікно як PNG у файл FILE, щойно клавіатуру зчитано, і завершити роботу.</translation>
    </message>
    <message>
        <source>Command: list the keyboards found, their interfaces, firmware and whether this user may open them.</source>
        <translation>Команда: перелічити знайдені клавіатури, їхні інтерфейси, прошивку і чи може цей користувач їх відкрити.</translation>
    </message>
    <message>
        <source>Command: read the keyboard and print its whole configuration (with --json as a JSON document).</source>
        <translation>Команда: зчитати клавіатуру й вивести всю її конфігурацію (з --json — як документ JSON).</translation>
    </message>
    <message>
        <source>With --show: print JSON.</source>
        <translation>З --show: вивести JSON.</translation>
    </message>
    <message>
        <source>Command: put a profile on the keyboard as opening it in the profile manager and pressing Save do. An argument with a &apos;/&apos; is a file.</source>
        <translation>Команда: записати профіль на клавіатуру так само, як відкриття його в диспетчері профілів і натискання «Зберегти». Аргумент із «/» — це файл.</translation>
    </message>
    <message>
        <source>Command: save the keyboard&apos;s settings as profile NAME in Configure/.</source>
        <translation>Команда: зберегти налаштування клавіатури як профіль NAME у Configure/.</translation>
    </message>
    <message>
        <source>Command: change a setting of the main window (see below); repeat it to send several at once.</source>
        <translation>Команда: змінити налаштування головного вікна (див. нижче); повторіть її, щоб надіслати кілька одразу.</translation>
    </message>
    <message>
        <source>Command: return the keyboard to its factory settings (needs --yes).</source>
        <translation>Команда: повернути клавіатуру до заводських налаштувань (потрібен --yes).</translation>
    </message>
    <message>
        <source>Confirms --factory-reset.</source>
        <translation>Підтверджує --factory-reset.</translation>
    </message>
    <message>
        <source>
Commands (one at a time; without one the window starts): when the program is
already running for this user, with or without a display, the running program
carries the command out and its window shows the result; otherwise the keyboard is
opened directly, without a window or display.
</source>
        <translation>
Команди (по одній; без команди відкривається вікно): якщо програму вже запущено
для цього користувача, з дисплеєм чи без, команду виконує запущена програма, а її
вікно показує результат; інакше клавіатура відкривається напряму, без вікна
чи дисплея.
</translation>
    </message>
    <message>
        <source>
Settings for --set FIELD=VALUE, checked against what the window allows:
</source>
        <translation>
Налаштування для --set FIELD=VALUE, перевірені за тим, що дозволяє вікно:
</translation>
    </message>
    <message>
        <source>effects:</source>
        <translation>ефекти:</translation>
    </message>
    <message>
        <source>
Exit status: 0 done, 1 failed (the reason is printed: timed out, not confirmed,
a file error), 2 bad command line or value, 3 no keyboard found, 4 keyboard found
but this user may not open it, 5 sent and confirmed but the keyboard does not hold
all of it, or reading it back failed (the parts are named).
</source>
        <translation>
Код завершення: 0 виконано, 1 невдача (причину виведено: минув час очікування,
не підтверджено, помилка файлу), 2 хибний командний рядок чи значення, 3 клавіатуру
не знайдено, 4 клавіатуру знайдено, але цей користувач не може її відкрити, 5 надіслано
й підтверджено, але клавіатура має не все, або зчитати назад не вдалося (частини
названо).
</translation>
    </message>
    <message>
        <source>Configuration utility of the HXTR-720 keyboard.</source>
        <translation>Програма налаштування клавіатури HXTR-720.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options (-platform, -display, -style, ...) work as well.</source>
        <translation>Власні параметри Qt (-platform, -display, -style, ...) теж працюють.</translation>
    </message>
    <message>
        <source>The keyboard is connected, but this user may not open it (%1).
The udev rule %2 gives access to it. Install it with
  sudo cmake --install &lt;build folder&gt;   (puts it in %3)
or copy dist/%2 to /etc/udev/rules.d/, then run
  sudo udevadm control --reload
and unplug and replug the keyboard.</source>
        <translation>Клавіатуру під&apos;єднано, але цей користувач не може її відкрити (%1).
Доступ до неї дає правило udev %2. Встановіть його командою
  sudo cmake --install &lt;тека збирання&gt;   (кладе його в %3)
або скопіюйте dist/%2 до /etc/udev/rules.d/, потім виконайте
  sudo udevadm control --reload
і від&apos;єднайте та знову під&apos;єднайте клавіатуру.</translation>
    </message>
    <message>
        <source>The keyboard is connected but may not be opened. Install the udev rule %1 (see the program&apos;s window), run &apos;sudo udevadm control --reload&apos; and replug the keyboard.</source>
        <translation>Клавіатуру під&apos;єднано, але її не можна відкрити. Встановіть правило udev %1 (див. вікно програми), виконайте «sudo udevadm control --reload» і під&apos;єднайте клавіатуру знову.</translation>
    </message>
    <message>
        <source>Keyboard not permitted</source>
        <translation>Немає доступу до клавіатури</translation>
    </message>
    <message>
        <source>a command goes without window options</source>
        <translation>команда не поєднується з параметрами вікна</translation>
    </message>
    <message>
        <source>no window system to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set; -platform offscreen runs without one)</source>
        <translation>немає віконної системи, щоб показати вікно (не задано ні DISPLAY, ні WAYLAND_DISPLAY; -platform offscreen працює без неї)</translation>
    </message>
    <message>
        <source>already running for this user (data folder %1); left as it is</source>
        <translation>уже запущено для цього користувача (тека даних %1); залишено як є</translation>
    </message>
    <message>
        <source>already running for this user (data folder %1); its window was shown instead</source>
        <translation>уже запущено для цього користувача (тека даних %1); натомість показано її вікно</translation>
    </message>
    <message>
        <source>--json goes with --show</source>
        <translation>--json використовується лише з --show</translation>
    </message>
    <message>
        <source>--yes goes with --factory-reset</source>
        <translation>--yes використовується лише з --factory-reset</translation>
    </message>
    <message>
        <source>give one command at a time (--list, --show, --load-profile, --save-profile, --set or --factory-reset)</source>
        <translation>задавайте одну команду за раз (--list, --show, --load-profile, --save-profile, --set або --factory-reset)</translation>
    </message>
    <message>
        <source>--factory-reset erases every setting, key assignment and macro on the keyboard; add --yes to confirm</source>
        <translation>--factory-reset стирає всі налаштування, призначення клавіш і макроси на клавіатурі; додайте --yes, щоб підтвердити</translation>
    </message>
    <message>
        <source>--%1 needs a profile name</source>
        <translation>--%1 потребує назви профілю</translation>
    </message>
    <message>
        <source>no keyboard found</source>
        <translation>клавіатуру не знайдено</translation>
    </message>
    <message>
        <source>cannot read the keyboard: %1</source>
        <translation>не вдалося зчитати клавіатуру: %1</translation>
    </message>
    <message>
        <source>the keyboard has not been read completely, so nothing was sent; unplug it and plug it in again</source>
        <translation>клавіатуру зчитано не повністю, тож нічого не надіслано; від&apos;єднайте її та під&apos;єднайте знову</translation>
    </message>
    <message>
        <source>the keyboard did not confirm %1 in time; what was sent before it stays on the keyboard</source>
        <translation>клавіатура вчасно не підтвердила %1; надіслане до цього залишається на клавіатурі</translation>
    </message>
    <message>
        <source>cannot send %1</source>
        <translation>не вдалося надіслати %1</translation>
    </message>
    <message>
        <source>cannot send %1: %2</source>
        <translation>не вдалося надіслати %1: %2</translation>
    </message>
    <message>
        <source>%1; nothing was sent</source>
        <translation>%1; нічого не надіслано</translation>
    </message>
    <message>
        <source>unexpected apply result</source>
        <translation>неочікуваний результат застосування</translation>
    </message>
    <message>
        <source>%1: the keyboard already had it; nothing was sent</source>
        <translation>%1: клавіатура вже це мала; нічого не надіслано</translation>
    </message>
    <message>
        <source>%1: sent to the keyboard; reading it back shows the keyboard holds it</source>
        <translation>%1: надіслано на клавіатуру; зчитування назад показує, що клавіатура це має</translation>
    </message>
    <message>
        <source>HXTR-720 keyboard (04d9:a1dd)</source>
        <translation>клавіатура HXTR-720 (04d9:a1dd)</translation>
    </message>
    <message>
        <source>HXTR-720 keyboard (04d9:a1dd), %1</source>
        <translation>клавіатура HXTR-720 (04d9:a1dd), %1</translation>
    </message>
    <message>
        <source>firmware %1.%2</source>
        <translation>прошивка %1.%2</translation>
    </message>
    <message>
        <source>firmware unknown (the keyboard did not answer)</source>
        <translation>прошивка невідома (клавіатура не відповіла)</translation>
    </message>
    <message>
        <source>may open</source>
        <translation>можна відкрити</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>не можна відкрити: %1</translation>
    </message>
    <message>
        <source>%1  %2  (used by the program)  %3</source>
        <translation>%1  %2  (використовується програмою)  %3</translation>
    </message>
    <message>
        <source>the keyboard has the settings, but %1</source>
        <translation>клавіатура має налаштування, але %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>no profile &quot;%1&quot; in %2 (profiles: %3)</source>
        <translation>немає профілю &quot;%1&quot; у %2 (профілі: %3)</translation>
    </message>
    <message>
        <source>profile &quot;%1&quot;</source>
        <translation>профіль &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the keyboard has the profile, but %1</source>
        <translation>клавіатура має профіль, але %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already in the profile folder and is not one of its listed profiles; nothing was saved</source>
        <translation>&quot;%1&quot; уже є в теці профілів і не належить до її перелічених профілів; нічого не збережено</translation>
    </message>
    <message>
        <source>there are already %1 profiles (%2); save into one of them or delete one</source>
        <translation>профілів уже %1 (%2); збережіть в один із них або видаліть один</translation>
    </message>
    <message>
        <source>saved the keyboard&apos;s settings into profile &quot;%1&quot; (%2)</source>
        <translation>налаштування клавіатури збережено в профіль &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>factory reset failed: %1</source>
        <translation>скидання до заводських налаштувань не вдалося: %1</translation>
    </message>
    <message>
        <source>the keyboard was reset, but %1</source>
        <translation>клавіатуру скинуто, але %1</translation>
    </message>
    <message>
        <source>the keyboard is back to its factory settings</source>
        <translation>клавіатура знову має заводські налаштування</translation>
    </message>
    <message>
        <source>unknown command</source>
        <translation>невідома команда</translation>
    </message>
    <message>
        <source>open sound %1</source>
        <translation>відкрити звук %1</translation>
    </message>
    <message>
        <source>open sound (no path stored in keymap.bin)</source>
        <translation>відкрити звук (у keymap.bin немає шляху)</translation>
    </message>
    <message>
        <source>open program %1</source>
        <translation>відкрити програму %1</translation>
    </message>
    <message>
        <source>open program (no path stored in keymap.bin)</source>
        <translation>відкрити програму (у keymap.bin немає шляху)</translation>
    </message>
    <message>
        <source>open file %1</source>
        <translation>відкрити файл %1</translation>
    </message>
    <message>
        <source>open file (no path stored in keymap.bin)</source>
        <translation>відкрити файл (у keymap.bin немає шляху)</translation>
    </message>
    <message>
        <source>open folder %1</source>
        <translation>відкрити теку %1</translation>
    </message>
    <message>
        <source>open folder (no path stored in keymap.bin)</source>
        <translation>відкрити теку (у keymap.bin немає шляху)</translation>
    </message>
    <message>
        <source>launch %1</source>
        <translation>запустити %1</translation>
    </message>
    <message>
        <source>launch (no path stored in keymap.bin)</source>
        <translation>запустити (у keymap.bin немає шляху)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>нічого</translation>
    </message>
    <message>
        <source>consumer usage %1</source>
        <translation>мультимедійна функція %1</translation>
    </message>
    <message>
        <source>macro slot %1</source>
        <translation>комірка макросу %1</translation>
    </message>
    <message>
        <source>macro slot %1 &quot;%2&quot;</source>
        <translation>комірка макросу %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the Fn function</source>
        <translation>функція Fn</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>запис %1</translation>
    </message>
    <message>
        <source>Bad value: %1 (the keyboard&apos;s own report; nothing is sent for it and no firmware update is offered)</source>
        <translation>Хибне значення: %1 (так повідомляє сама клавіатура; для нього нічого не надсилається, і оновлення прошивки не пропонується)</translation>
    </message>
    <message>
        <source>Bad value: %1 (a Save or --set sends a valid one)</source>
        <translation>Хибне значення: %1 (Зберегти чи --set надсилає допустиме)</translation>
    </message>
    <message>
        <source>Firmware %1.%2</source>
        <translation>Прошивка %1.%2</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Підсвічування</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>невідомо</translation>
    </message>
    <message>
        <source>effect:</source>
        <translation>ефект:</translation>
    </message>
    <message>
        <source>%1 (mode %2)</source>
        <translation>%1 (режим %2)</translation>
    </message>
    <message>
        <source>%1 (mode %2, &quot;%3&quot;)</source>
        <translation>%1 (режим %2, &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>speed:</source>
        <translation>швидкість:</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>brightness:</source>
        <translation>яскравість:</translation>
    </message>
    <message>
        <source>colour:</source>
        <translation>колір:</translation>
    </message>
    <message>
        <source>choice %1</source>
        <translation>вибір %1</translation>
    </message>
    <message>
        <source>direction:</source>
        <translation>напрямок:</translation>
    </message>
    <message>
        <source>none (%1)</source>
        <translation>немає (%1)</translation>
    </message>
    <message>
        <source>effect colours:</source>
        <translation>кольори ефекту:</translation>
    </message>
    <message>
        <source>DIY colour tables</source>
        <translation>Таблиці кольорів DIY</translation>
    </message>
    <message>
        <source>%1 keys lit, %2 colour, most keys %3 (%4)</source>
        <translation>підсвічено клавіш: %1, кольорів: %2, найчастіший %3 (%4)</translation>
    </message>
    <message>
        <source>%1 keys lit, %2 colours, most keys %3 (%4)</source>
        <translation>підсвічено клавіш: %1, кольорів: %2, найчастіший %3 (%4)</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Продуктивність</translation>
    </message>
    <message>
        <source>game mode:</source>
        <translation>режим гри:</translation>
    </message>
    <message>
        <source>win lock:</source>
        <translation>блокування Win:</translation>
    </message>
    <message>
        <source>response time:</source>
        <translation>час відповіді:</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>report rate:</source>
        <translation>частота звітів:</translation>
    </message>
    <message>
        <source>Keys changed from factory: %1</source>
        <translation>Клавіш, змінених від заводських: %1</translation>
    </message>
    <message>
        <source>%1: %2 (disabled)</source>
        <translation>%1: %2 (вимкнено)</translation>
    </message>
    <message>
        <source>Macros on the keyboard: %1</source>
        <translation>Макросів на клавіатурі: %1</translation>
    </message>
    <message>
        <source>release %1</source>
        <translation>відпустити %1</translation>
    </message>
    <message>
        <source>press %1</source>
        <translation>натиснути %1</translation>
    </message>
    <message>
        <source>%1 ms, %2</source>
        <translation>%1 ms, %2</translation>
    </message>
    <message>
        <source>slot %1:</source>
        <translation>комірка %1:</translation>
    </message>
    <message>
        <source>(unnamed), repeat %1: %2</source>
        <translation>(без назви), повторів %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, repeat %2: %3</source>
        <translation>&quot;%1&quot;, повторів %2: %3</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>режим %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 або %2</translation>
    </message>
    <message>
        <source>effect %1 has no colour choice (its colours are the per-key table&apos;s)</source>
        <translation>ефект %1 не має вибору кольору (його кольори — з таблиці кольорів клавіш)</translation>
    </message>
    <message>
        <source>effect %1 only takes colour=multi</source>
        <translation>ефект %1 приймає лише colour=multi</translation>
    </message>
    <message>
        <source>effect %1 has no multi-colour choice</source>
        <translation>ефект %1 не має багатобарвного вибору</translation>
    </message>
    <message>
        <source>effect %1 takes direction %2</source>
        <translation>ефект %1 приймає напрямок %2</translation>
    </message>
    <message>
        <source>win-lock=on needs game mode on (add --set game-mode=on)</source>
        <translation>win-lock=on потребує ввімкненого режиму гри (додайте --set game-mode=on)</translation>
    </message>
    <message>
        <source>--set needs FIELD=VALUE, not &apos;%1&apos;</source>
        <translation>--set потребує FIELD=VALUE, а не «%1»</translation>
    </message>
    <message>
        <source>unknown setting &apos;%1&apos; (settings: %2)</source>
        <translation>невідоме налаштування «%1» (налаштування: %2)</translation>
    </message>
    <message>
        <source>bad value &apos;%1&apos; for %2: expected %3</source>
        <translation>хибне значення «%1» для %2: очікується %3</translation>
    </message>
    <message>
        <source>%1 is set twice</source>
        <translation>%1 задано двічі</translation>
    </message>
    <message>
        <source>an effect name (below) or its mode number</source>
        <translation>назва ефекту (нижче) або номер його режиму</translation>
    </message>
    <message>
        <source>1..7, multi, or N:RRGGBB to set colour N (1..7) and choose it</source>
        <translation>1..7, multi або N:RRGGBB, щоб задати колір N (1..7) і вибрати його</translation>
    </message>
    <message>
        <source>left, right, up or down</source>
        <translation>left, right, up або down</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on або off</translation>
    </message>
    <message>
        <source>on or off (on needs game mode on)</source>
        <translation>on або off (on потребує ввімкненого режиму гри)</translation>
    </message>
    <message>
        <source>2, 4, .. 20 (milliseconds; &quot;ms&quot; may follow)</source>
        <translation>2, 4, .. 20 (мілісекунди; можна дописати &quot;ms&quot;)</translation>
    </message>
    <message>
        <source>0..3 (the report-rate slider&apos;s position)</source>
        <translation>0..3 (положення повзунка частоти опитування)</translation>
    </message>
    <message>
        <source>cannot open the keyboard: %1</source>
        <translation>не вдалося відкрити клавіатуру: %1</translation>
    </message>
    <message>
        <source>A command (--list) is asking the keyboard for its firmware</source>
        <translation>Команда (--list) запитує в клавіатури її прошивку</translation>
    </message>
    <message>
        <source>A command (--show) is reading the keyboard</source>
        <translation>Команда (--show) зчитує клавіатуру</translation>
    </message>
    <message>
        <source>A command (--set) is sending settings to the keyboard</source>
        <translation>Команда (--set) надсилає налаштування на клавіатуру</translation>
    </message>
    <message>
        <source>A command (--load-profile) is sending a profile to the keyboard</source>
        <translation>Команда (--load-profile) надсилає профіль на клавіатуру</translation>
    </message>
    <message>
        <source>A command (--save-profile) is reading the keyboard into a profile</source>
        <translation>Команда (--save-profile) зчитує клавіатуру в профіль</translation>
    </message>
    <message>
        <source>A command (--factory-reset) is resetting the keyboard</source>
        <translation>Команда (--factory-reset) скидає клавіатуру</translation>
    </message>
    <message>
        <source>the program ended before it carried out the command</source>
        <translation>програма завершилася, не виконавши команди</translation>
    </message>
    <message>
        <source>The keyboard confirmed the changes but does not hold all of them. Press Save to send these again:</source>
        <translation>Клавіатура підтвердила зміни, але має не всі. Натисніть «Зберегти», щоб надіслати ці знову:</translation>
    </message>
    <message>
        <source>The changes were sent, but reading them back failed; press Save to send the parts that could not be checked again.</source>
        <translation>Зміни надіслано, але зчитати їх назад не вдалося; натисніть «Зберегти», щоб знову надіслати частини, які не вдалося перевірити.</translation>
    </message>
    <message>
        <source>Постійний режим</source>
        <translation>Постійний режим</translation>
    </message>
    <message>
        <source>Режим дихання</source>
        <translation>Режим дихання</translation>
    </message>
    <message>
        <source>Режим хвиля</source>
        <translation>Режим хвиля</translation>
    </message>
    <message>
        <source>Режим on/off</source>
        <translation>Режим on/off</translation>
    </message>
    <message>
        <source>режим &quot;хвильового потоку&quot;</source>
        <translation>режим &quot;хвильового потоку&quot;</translation>
    </message>
    <message>
        <source>Режим швидкої вибірки</source>
        <translation>Режим швидкої вибірки</translation>
    </message>
    <message>
        <source>Режим &quot;режим притемнення&quot;</source>
        <translation>Режим &quot;режим притемнення&quot;</translation>
    </message>
    <message>
        <source>Режим крапкового підсвічування)</source>
        <translation>Режим крапкового підсвічування)</translation>
    </message>
    <message>
        <source>Режим &quot;кільцевого підсвічування&quot;</source>
        <translation>Режим &quot;кільцевого підсвічування&quot;</translation>
    </message>
    <message>
        <source>Режим &quot;зустрічного підсвічування&quot;</source>
        <translation>Режим &quot;зустрічного підсвічування&quot;</translation>
    </message>
    <message>
        <source>Режим Radar</source>
        <translation>Режим Radar</translation>
    </message>
    <message>
        <source>Пошук</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Функціонування</source>
        <translation>Функціонування</translation>
    </message>
    <message>
        <source>Мультимедійний програвач</source>
        <translation>Мультимедійний програвач</translation>
    </message>
    <message>
        <source>Попередній</source>
        <translation>Попередній</translation>
    </message>
    <message>
        <source>Далі</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Play/Pause (Відтворення / Пауза)</source>
        <translation>Play/Pause (Відтворення / Пауза)</translation>
    </message>
    <message>
        <source>Stop (Стоп)</source>
        <translation>Stop (Стоп)</translation>
    </message>
    <message>
        <source>Vol+ (збільшити гучність)</source>
        <translation>Vol+ (збільшити гучність)</translation>
    </message>
    <message>
        <source>Vol- (зменшити гучність)</source>
        <translation>Vol- (зменшити гучність)</translation>
    </message>
    <message>
        <source>Вимкнути звук</source>
        <translation>Вимкнути звук</translation>
    </message>
    <message>
        <source>Новий</source>
        <translation>Новий</translation>
    </message>
    <message>
        <source>Вирізати</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Скопіювати</source>
        <translation>Скопіювати</translation>
    </message>
    <message>
        <source>Вставити</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Друкувати</source>
        <translation>Друкувати</translation>
    </message>
    <message>
        <source>Вибрати все</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>Розгорнути</source>
        <translation>Розгорнути</translation>
    </message>
    <message>
        <source>Згорнути</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Мій комп&apos;ютер</source>
        <translation>Мій комп&apos;ютер</translation>
    </message>
    <message>
        <source>Управління</source>
        <translation>Управління</translation>
    </message>
    <message>
        <source>Головна сторінка</source>
        <translation>Головна сторінка</translation>
    </message>
    <message>
        <source>Закрити вікно</source>
        <translation>Закрити вікно</translation>
    </message>
    <message>
        <source>Мультимедіа</source>
        <translation>Мультимедіа</translation>
    </message>
    <message>
        <source>Клавіша швидкого вибору команд</source>
        <translation>Клавіша швидкого вибору команд</translation>
    </message>
    <message>
        <source>Увімкнути</source>
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>гучність</source>
        <translation>гучність</translation>
    </message>
    <message>
        <source>Адміністратор</source>
        <translation>Адміністратор</translation>
    </message>
    <message>
        <source>запуску вікон</source>
        <translation>запуску вікон</translation>
    </message>
    <message>
        <source>Відкрити</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>каталог</source>
        <translation>каталог</translation>
    </message>
    <message>
        <source>modification path</source>
        <translation>modification path</translation>
    </message>
    <message>
        <source>Please select a folder
</source>
        <translation>Please select a folder
</translation>
    </message>
    <message>
        <source>The path is too long: at most 255 characters
</source>
        <translation>Шлях задовгий: щонайбільше 255 символів
</translation>
    </message>
    <message>
        <source>The path cannot be stored: its name is not UTF-8
</source>
        <translation>Шлях не можна зберегти: його назва не в UTF-8
</translation>
    </message>
    <message>
        <source>Конфігурація</source>
        <translation>Конфігурація</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Only Create Six Profile mostly
</source>
        <translation>Only Create Six Profile mostly
</translation>
    </message>
    <message>
        <source>Please select a profile to Save
</source>
        <translation>Please select a profile to Save
</translation>
    </message>
    <message>
        <source>Please select a profile to Open
</source>
        <translation>Please select a profile to Open
</translation>
    </message>
    <message>
        <source>Please keep a profile
</source>
        <translation>Please keep a profile
</translation>
    </message>
    <message>
        <source>Please select a profile to delete
</source>
        <translation>Please select a profile to delete
</translation>
    </message>
    <message>
        <source>Delete current profile ?</source>
        <translation>Delete current profile ?</translation>
    </message>
    <message>
        <source>Please select a profile to copy
</source>
        <translation>Please select a profile to copy
</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>Видалити</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Відключена кнопка</source>
        <translation>Відключена кнопка</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Огляд</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Please select Sub item</source>
        <translation>Please select Sub item</translation>
    </message>
    <message>
        <source>Клавіша</source>
        <translation>Клавіша</translation>
    </message>
    <message>
        <source>комбінації</source>
        <translation>комбінації</translation>
    </message>
    <message>
        <source>Макрос</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Основна</source>
        <translation>Основна</translation>
    </message>
    <message>
        <source>функція</source>
        <translation>функція</translation>
    </message>
    <message>
        <source>Розширені</source>
        <translation>Розширені</translation>
    </message>
    <message>
        <source>функції</source>
        <translation>функції</translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Esc двічі: клавіші керують вікном</source>
        <translation>Esc двічі: клавіші керують вікном</translation>
    </message>
    <message>
        <source>Enter: зберегти   Esc: скасувати   Tab: далі</source>
        <translation>Enter: зберегти   Esc: скасувати   Tab: далі</translation>
    </message>
    <message>
        <source>Пробіл на полі: знову захоплювати клавіші</source>
        <translation>Пробіл на полі: знову захоплювати клавіші</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>Macro Manager</translation>
    </message>
    <message>
        <source>Please select a Macro file to record 
</source>
        <translation>Please select a Macro file to record 
</translation>
    </message>
    <message>
        <source>Please select a Macro file to delete
</source>
        <translation>Please select a Macro file to delete
</translation>
    </message>
    <message>
        <source>Confirm to delete?</source>
        <translation>Confirm to delete?</translation>
    </message>
    <message>
        <source>The macro is full: recording has stopped.
</source>
        <translation>Макрос заповнено: запис зупинено.
</translation>
    </message>
    <message>
        <source>Please edit current delay
</source>
        <translation>Please edit current delay
</translation>
    </message>
    <message>
        <source>Вставити до</source>
        <translation>Вставити до</translation>
    </message>
    <message>
        <source>Вставити після</source>
        <translation>Вставити після</translation>
    </message>
    <message>
        <source>Вставте дію для миші</source>
        <translation>Вставте дію для миші</translation>
    </message>
    <message>
        <source>Вставити затримку</source>
        <translation>Вставити затримку</translation>
    </message>
    <message>
        <source>Вниз</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Вгору</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Клавіша</source>
        <comment>a mouse click</comment>
        <translation>Клавіша</translation>
    </message>
    <message>
        <source>Ліва клавиша</source>
        <translation>Ліва клавиша</translation>
    </message>
    <message>
        <source>Права клавіша</source>
        <translation>Права клавіша</translation>
    </message>
    <message>
        <source>Середня клавіша</source>
        <translation>Середня клавіша</translation>
    </message>
    <message>
        <source>Диспетчер макросів</source>
        <translation>Диспетчер макросів</translation>
    </message>
    <message>
        <source>Обрати макрос</source>
        <translation>Обрати макрос</translation>
    </message>
    <message>
        <source>Кнопка</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Параметри запису</source>
        <translation>Параметри запису</translation>
    </message>
    <message>
        <source>Почати запис</source>
        <translation>Почати запис</translation>
    </message>
    <message>
        <source>Зупинити запис</source>
        <translation>Зупинити запис</translation>
    </message>
    <message>
        <source>Стоп: Esc двічі</source>
        <translation>Стоп: Esc двічі</translation>
    </message>
    <message>
        <source>Кнопка часу  </source>
        <translation>Кнопка часу  </translation>
    </message>
    <message>
        <source>затримки</source>
        <translation>затримки</translation>
    </message>
    <message>
        <source>запису</source>
        <translation>запису</translation>
    </message>
    <message>
        <source>Індекс циклу</source>
        <translation>Індекс циклу</translation>
    </message>
    <message>
        <source>Підтвердити</source>
        <translation>Підтвердити</translation>
    </message>
    <message>
        <source>Settings cannot be changed, saved or reset until it is done.</source>
        <translation>Доки вона не завершиться, налаштування не можна змінити, зберегти чи скинути.</translation>
    </message>
    <message>
        <source>About ZadeDevuzove(&amp;A)...</source>
        <translation>About ZadeDevuzove(&amp;A)...</translation>
    </message>
    <message>
        <source>?? ZadeDevuzove</source>
        <translation>?? ZadeDevuzove</translation>
    </message>
    <message>
        <source>ZadeDevuzove 1.0 ?</source>
        <translation>ZadeDevuzove 1.0 ?</translation>
    </message>
    <message>
        <source>??</source>
        <translation>??</translation>
    </message>
    <message>
        <source>ORVEX HXTR-720 Gaming Keyboard</source>
        <translation>ORVEX HXTR-720 Gaming Keyboard</translation>
    </message>
    <message>
        <source>Оновлення драйвера</source>
        <translation>Оновлення драйвера</translation>
    </message>
    <message>
        <source>Довідка</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Підсвічування</source>
        <translation>Підсвічування</translation>
    </message>
    <message>
        <source>Режим гри</source>
        <translation>Режим гри</translation>
    </message>
    <message>
        <source>Час відповіді кнопки</source>
        <translation>Час відповіді кнопки</translation>
    </message>
    <message>
        <source>Частота опитування USB</source>
        <translation>Частота опитування USB</translation>
    </message>
    <message>
        <source>Напрямок ліворуч</source>
        <translation>Напрямок ліворуч</translation>
    </message>
    <message>
        <source>Напрямок праворуч</source>
        <translation>Напрямок праворуч</translation>
    </message>
    <message>
        <source>Напрямок вгору</source>
        <translation>Напрямок вгору</translation>
    </message>
    <message>
        <source>Напрямок вниз</source>
        <translation>Напрямок вниз</translation>
    </message>
    <message>
        <source>Колір 1</source>
        <translation>Колір 1</translation>
    </message>
    <message>
        <source>Колір 2</source>
        <translation>Колір 2</translation>
    </message>
    <message>
        <source>Колір 3</source>
        <translation>Колір 3</translation>
    </message>
    <message>
        <source>Колір 4</source>
        <translation>Колір 4</translation>
    </message>
    <message>
        <source>Колір 5</source>
        <translation>Колір 5</translation>
    </message>
    <message>
        <source>Колір 6</source>
        <translation>Колір 6</translation>
    </message>
    <message>
        <source>Колір 7</source>
        <translation>Колір 7</translation>
    </message>
    <message>
        <source>Колір 8</source>
        <translation>Колір 8</translation>
    </message>
    <message>
        <source>усі кольори</source>
        <translation>усі кольори</translation>
    </message>
    <message>
        <source>Ефект підсвічування</source>
        <translation>Ефект підсвічування</translation>
    </message>
    <message>
        <source>Яскравість</source>
        <translation>Яскравість</translation>
    </message>
    <message>
        <source>Швидкість</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Режим гри ввімк</source>
        <translation>Режим гри ввімк</translation>
    </message>
    <message>
        <source>Режим гри вимк</source>
        <translation>Режим гри вимк</translation>
    </message>
    <message>
        <source>Режим WIN LOCK ввімк</source>
        <translation>Режим WIN LOCK ввімк</translation>
    </message>
    <message>
        <source>Режим WIN LOCK вимк</source>
        <translation>Режим WIN LOCK вимк</translation>
    </message>
    <message>
        <source>Saving the changes to the keyboard</source>
        <translation>Збереження змін на клавіатуру</translation>
    </message>
    <message>
        <source>Resetting the keyboard to its factory settings</source>
        <translation>Скидання клавіатури до заводських налаштувань</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>No Gaming Keyboard Detected!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The keyboard did not confirm the changes. Nothing was lost; press Save to try again.</source>
        <translation>Клавіатура не підтвердила зміни. Нічого не втрачено; натисніть «Зберегти», щоб спробувати знову.</translation>
    </message>
    <message>
        <source>The keyboard could not be read; unplug it and plug it in again.</source>
        <translation>Не вдалося зчитати клавіатуру; від&apos;єднайте її та під&apos;єднайте знову.</translation>
    </message>
    <message>
        <source>Nothing was saved: the keyboard has not been read completely. Unplug it and plug it in again.</source>
        <translation>Нічого не збережено: клавіатуру зчитано не повністю. Від&apos;єднайте її та під&apos;єднайте знову.</translation>
    </message>
    <message>
        <source>Nothing was saved: a value to send is outside its range.</source>
        <translation>Нічого не збережено: значення для надсилання поза своїми межами.</translation>
    </message>
    <message>
        <source>The keyboard holds a value outside its range. A valid value is shown in its place; press Save to send it.</source>
        <translation>Клавіатура має значення поза його межами. Замість нього показано допустиме; натисніть «Зберегти», щоб надіслати його.</translation>
    </message>
    <message>
        <source>The keyboard reports a firmware version that cannot be right, so no firmware update is offered.</source>
        <translation>Клавіатура повідомляє версію прошивки, яка не може бути правильною, тож оновлення прошивки не пропонується.</translation>
    </message>
    <message>
        <source>The keyboard has the changes, but keymap.bin could not be written, so the next start may ask about them as changed elsewhere.</source>
        <translation>Клавіатура має зміни, але не вдалося записати keymap.bin, тож під час наступного запуску програма може спитати про них як про змінені деінде.</translation>
    </message>
    <message>
        <source>The keyboard was reset to its factory settings, but they could not be read back. Unplug it and plug it in again; nothing is saved to it until it has been read.</source>
        <translation>Клавіатуру скинуто до заводських налаштувань, але їх не вдалося зчитати назад. Від&apos;єднайте її та під&apos;єднайте знову; доки її не зчитано, на неї нічого не зберігається.</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Незбережені зміни</translation>
    </message>
    <message>
        <source>1 change has not been sent to the keyboard. Save it before closing?</source>
        <translation>Одну зміну не надіслано на клавіатуру. Зберегти її перед закриттям?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Відкинути</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Confirm to return Factory Setting?</source>
        <translation>Confirm to return Factory Setting?</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>Factory Setting</translation>
    </message>
    <message>
        <source>The keyboard has not been read</source>
        <translation>Клавіатуру не зчитано</translation>
    </message>
    <message>
        <source>Shown: the settings last saved here, which cannot be changed until it is read.</source>
        <translation>Показано налаштування, востаннє збережені тут; їх не можна змінити, доки клавіатуру не зчитано.</translation>
    </message>
    <message>
        <source>Nothing is known of its settings yet; they cannot be changed until it is read.</source>
        <translation>Її налаштування ще невідомі; їх не можна змінити, доки клавіатуру не зчитано.</translation>
    </message>
    <message>
        <source>Click here to read it again.</source>
        <translation>Клацніть тут, щоб зчитати її знову.</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Показати вікно</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Зменшити швидкість</source>
        <translation>Зменшити швидкість</translation>
    </message>
    <message>
        <source>Збільшити швидкість</source>
        <translation>Збільшити швидкість</translation>
    </message>
    <message>
        <source>Зменшити яскравість</source>
        <translation>Зменшити яскравість</translation>
    </message>
    <message>
        <source>Збільшити яскравість</source>
        <translation>Збільшити яскравість</translation>
    </message>
    <message>
        <source>Напрямок</source>
        <translation>Напрямок</translation>
    </message>
    <message>
        <source>Режим WIN LOCK</source>
        <translation>Режим WIN LOCK</translation>
    </message>
    <message>
        <source>ввімк</source>
        <translation>ввімк</translation>
    </message>
    <message>
        <source>вимк</source>
        <translation>вимк</translation>
    </message>
    <message>
        <source>on</source>
        <translation>увімкнено</translation>
    </message>
    <message>
        <source>off</source>
        <translation>вимкнено</translation>
    </message>
    <message>
        <source>multi-colour</source>
        <translation>багатобарвний</translation>
    </message>
    <message>
        <source>%1 (no colour cell)</source>
        <translation>%1 (немає клітинки кольору)</translation>
    </message>
    <message>
        <source>position %1 (no rate)</source>
        <translation>позиція %1 (без частоти)</translation>
    </message>
    <message>
        <source>%1 (no arrow)</source>
        <translation>%1 (без стрілки)</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>код %1</translation>
    </message>
    <message>
        <source>back to its own function</source>
        <translation>знову своя функція</translation>
    </message>
    <message>
        <source>plays %1</source>
        <translation>відтворює %1</translation>
    </message>
    <message>
        <source>opens its shortcut</source>
        <translation>відкриває свій ярлик</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>тепер %1</translation>
    </message>
    <message>
        <source>does nothing</source>
        <translation>нічого не робить</translation>
    </message>
    <message>
        <source>now entry %1</source>
        <translation>тепер запис %1</translation>
    </message>
    <message>
        <source>Key %1: %2</source>
        <translation>Клавіша %1: %2</translation>
    </message>
    <message>
        <source>Lighting effect %1 → %2</source>
        <translation>Ефект підсвічування %1 → %2</translation>
    </message>
    <message>
        <source>Speed %1 → %2</source>
        <translation>Швидкість %1 → %2</translation>
    </message>
    <message>
        <source>Brightness %1 → %2</source>
        <translation>Яскравість %1 → %2</translation>
    </message>
    <message>
        <source>Chosen colour %1 → %2</source>
        <translation>Вибраний колір %1 → %2</translation>
    </message>
    <message>
        <source>Direction %1 → %2</source>
        <translation>Напрямок %1 → %2</translation>
    </message>
    <message>
        <source>Effect colour %1 %2 → %3</source>
        <translation>Колір ефекту %1 %2 → %3</translation>
    </message>
    <message>
        <source>Game mode %1 → %2</source>
        <translation>Режим гри %1 → %2</translation>
    </message>
    <message>
        <source>USB report rate %1 → %2</source>
        <translation>Частота опитування USB %1 → %2</translation>
    </message>
    <message>
        <source>Response time %1 ms → %2 ms</source>
        <translation>Час відповіді %1 ms → %2 ms</translation>
    </message>
    <message>
        <source>Remap entry %1 rewritten</source>
        <translation>Запис перепризначення %1 переписано</translation>
    </message>
    <message>
        <source>Windows key lock %1 → %2</source>
        <translation>Блокування клавіші Windows %1 → %2</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>увімкнено</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>вимкнено</translation>
    </message>
    <message>
        <source>Key enable bits rewritten</source>
        <translation>Біти ввімкнення клавіш переписано</translation>
    </message>
    <message>
        <source>Macro slot %1 (%2) rewritten</source>
        <translation>Комірку макросу %1 (%2) переписано</translation>
    </message>
    <message>
        <source>Macro slot %1 rewritten</source>
        <translation>Комірку макросу %1 переписано</translation>
    </message>
    <message>
        <source>DIY table %1: %2 key recoloured</source>
        <translation>Таблиця DIY %1: перефарбовано клавіш: %2</translation>
    </message>
    <message>
        <source>DIY table %1: %2 keys recoloured</source>
        <translation>Таблиця DIY %1: перефарбовано клавіш: %2</translation>
    </message>
    <message>
        <source>its own function</source>
        <translation>своя функція</translation>
    </message>
    <message>
        <source>shortcut changed</source>
        <translation>ярлик змінено</translation>
    </message>
    <message>
        <source>assignment details changed</source>
        <translation>подробиці призначення змінено</translation>
    </message>
    <message>
        <source>Update new firmware？</source>
        <translation>Update new firmware？</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>Reading the keyboard</source>
        <translation>Зчитування клавіатури</translation>
    </message>
    <message>
        <source>Not kept</source>
        <translation>Не збережено</translation>
    </message>
    <message>
        <source>Keyboard settings changed</source>
        <translation>Налаштування клавіатури змінено</translation>
    </message>
    <message>
        <source>The keyboard holds other settings than the ones this program last saved to it: another computer or program, a factory reset, or another keyboard of the same kind may have changed them. Sending ours again would change:</source>
        <translation>Клавіатура має інші налаштування, ніж ті, що ця програма востаннє на неї зберегла: їх міг змінити інший комп&apos;ютер чи програма, скидання до заводських налаштувань або інша клавіатура цієї ж моделі. Надіслати наші знову означає змінити:</translation>
    </message>
    <message>
        <source>keymap.bin could not be written the last time, so &quot;ours&quot; may be older than what was last sent to the keyboard.</source>
        <translation>Минулого разу не вдалося записати keymap.bin, тож «наші» можуть бути старішими за те, що востаннє надіслано на клавіатуру.</translation>
    </message>
    <message>
        <source>Keep the keyboard&apos;s settings</source>
        <translation>Залишити налаштування клавіатури</translation>
    </message>
    <message>
        <source>Send ours again</source>
        <translation>Надіслати наші знову</translation>
    </message>
    <message>
        <source>%1 to send</source>
        <translation>змін: %1</translation>
    </message>
    <message>
        <source>Nothing to send: the keyboard holds what is shown</source>
        <translation>Нічого надсилати: клавіатура має те, що показано</translation>
    </message>
    <message>
        <source>Save will send:</source>
        <translation>«Зберегти» надішле:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... і ще %1</translation>
    </message>
    <message>
        <source>This program is updated with its package (for example: sudo apt upgrade).
The keyboard&apos;s firmware is updated with the maker&apos;s firmware updater, from %1. Placed as HXTR-720_Update in %2, it is started from here when the keyboard&apos;s firmware is older than the one it carries.</source>
        <translation>Ця програма оновлюється разом зі своїм пакетом (наприклад: sudo apt upgrade).
Прошивку клавіатури оновлює програма оновлення від виробника, з %1. Покладена як HXTR-720_Update у %2, вона запускається звідси, коли прошивка клавіатури старша за ту, що вона містить.</translation>
    </message>
    <message>
        <source>%1 changes have not been sent to the keyboard. Save them before closing?</source>
        <translation>Змін, не надісланих на клавіатуру: %1. Зберегти їх перед закриттям?</translation>
    </message>
    <message>
        <source>The firmware updater HXTR-720_Update was not found in %1.</source>
        <translation>Програму оновлення прошивки HXTR-720_Update не знайдено в %1.</translation>
    </message>
    <message>
        <source>The keyboard has not been read: %1</source>
        <translation>Клавіатуру не зчитано: %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Клавіша %1</translation>
    </message>
    <message>
        <source>unlit</source>
        <translation>не світиться</translation>
    </message>
    <message>
        <source>Changes made meanwhile are kept; Save and Reset wait until it is done.</source>
        <translation>Зміни, зроблені тим часом, збережуться; «Зберегти» і «Скинути» чекають, доки вона не завершиться.</translation>
    </message>
    <message>
        <source>Your changes not yet saved stay on top of either choice; Save sends them.</source>
        <translation>Ваші ще не надіслані зміни залишаться поверх будь-якого вибору; «Зберегти» надішле їх.</translation>
    </message>
    <message>
        <source>the keyboard confirmed the changes but does not hold all of them (%1); run the same command again to send them again</source>
        <translation>клавіатура підтвердила зміни, але має не всі (%1); виконайте ту саму команду ще раз, щоб надіслати їх знову</translation>
    </message>
    <message>
        <source>the changes were sent, but reading them back failed (%1: %2); run the same command again to send what the keyboard does not hold</source>
        <translation>зміни надіслано, але зчитати їх назад не вдалося (%1: %2); виконайте ту саму команду ще раз, щоб надіслати те, чого клавіатура не має</translation>
    </message>
    <message>
        <source>A profile name can have at most %1 characters and %2 bytes (as UTF-8); this one has %3 characters in %4 bytes.</source>
        <translation>Назва профілю може мати щонайбільше %1 символів і %2 байтів (у UTF-8); у цій назві символів: %3, байтів: %4.</translation>
    </message>
    <message>
        <source>Тут лише одна клавіша; Ctrl — у полі комбінації</source>
        <translation>Тут лише одна клавіша; Ctrl — у полі комбінації</translation>
    </message>
    <message>
        <source>cannot start the window program %1: %2; reinstalling hxtr720 puts it back</source>
        <translation>не вдалося запустити віконну програму %1: %2; перевстановіть hxtr720, і вона повернеться</translation>
    </message>
</context>
</TS>
