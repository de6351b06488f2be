<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>tolvane::AboutCard</name>
    <message>
        <source>About Tolvane</source>
        <translation>حول Tolvane</translation>
    </message>
    <message>
        <source>Tolvane is a free, open local-network file transfer utility that lets you move files between your Windows desktop and any mobile device on the same Wi-Fi — no cables, no cloud, no sign-in.</source>
        <translation>Tolvane أداة مجانية ومفتوحة لنقل الملفات عبر الشبكة المحلية، تنقل الملفات بين سطح مكتب Windows وأي جهاز محمول على شبكة Wi-Fi نفسها — بلا كابلات ولا سحابة ولا تسجيل دخول.</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>المطوّر</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>License &amp; Terms</source>
        <translation>الترخيص والشروط</translation>
    </message>
</context>
<context>
    <name>tolvane::ArrivalNotifier</name>
    <message>
        <source>Received %1 (%2)</source>
        <translation>تم استلام %1 (%2)</translation>
    </message>
    <message>
        <source>Open Received Folder</source>
        <translation>فتح مجلد المستلمات</translation>
    </message>
    <message numerus="yes">
        <source>Received %n files</source>
        <translation>
            <numerusform>لم يُستلم أي ملف</numerusform>
            <numerusform>تم استلام ملف واحد</numerusform>
            <numerusform>تم استلام ملفين</numerusform>
            <numerusform>تم استلام %n ملفات</numerusform>
            <numerusform>تم استلام %n ملفًا</numerusform>
            <numerusform>تم استلام %n ملف</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::CommandLine</name>
    <message>
        <source>tolvane: %1 Try &apos;tolvane --help&apos;.</source>
        <translation>tolvane: %1 جرّب ‏&apos;tolvane --help&apos;.</translation>
    </message>
    <message>
        <source>Send files between this desktop and phones on the same network.</source>
        <translation>أرسل الملفات بين هذا الحاسوب والهواتف على الشبكة نفسها.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>اعرض هذه المساعدة واخرج.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>اعرض الإصدار واخرج.</translation>
    </message>
    <message>
        <source>Serve on TCP port N (default %1).</source>
        <translation>اخدم على منفذ TCP رقم N (الافتراضي %1).</translation>
    </message>
    <message>
        <source>Let in only the phones that scan this window&apos;s QR code.</source>
        <translation>اسمح فقط للهواتف التي تمسح رمز QR في هذه النافذة.</translation>
    </message>
    <message>
        <source>A file to share.</source>
        <translation>ملف للمشاركة.</translation>
    </message>
    <message>
        <source>--port takes a number from 1 to 65535, not &apos;%1&apos;.</source>
        <translation>يتطلب ‎--port رقمًا من 1 إلى 65535، لا «%1».</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The usage&apos;s name for the files given on the command line, as in &quot;[FILE...]&quot;.</extracomment>
        <translation>ملف</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[ملف...]</translation>
    </message>
</context>
<context>
    <name>tolvane::ConnectCard</name>
    <message>
        <source>Scan to Connect</source>
        <translation>امسح للاتصال</translation>
    </message>
    <message>
        <source>Both devices must be on the same Wi-Fi network</source>
        <translation>يجب أن يكون الجهازان على شبكة Wi-Fi نفسها</translation>
    </message>
    <message>
        <source>Open Received Folder</source>
        <translation>فتح مجلد المستلمات</translation>
    </message>
    <message>
        <source>Local Network Transfer</source>
        <translation>النقل عبر الشبكة المحلية</translation>
    </message>
    <message>
        <source>Private link — only phones that scan this code</source>
        <translation>رابط خاص — للهواتف التي تمسح هذا الرمز فقط</translation>
    </message>
</context>
<context>
    <name>tolvane::FileDropTarget</name>
    <message>
        <source>Not queued: the drop holds no files</source>
        <translation>لم يُضف: ما أُفلت لا يحوي ملفات</translation>
    </message>
    <message>
        <source>Not queued: %1 — not a local file</source>
        <translation>لم يُضف: %1 — ليس ملفًا محليًا</translation>
    </message>
</context>
<context>
    <name>tolvane::LogCard</name>
    <message>
        <source>Transfer Log</source>
        <translation>سجل النقل</translation>
    </message>
    <message>
        <source>Tolvane started — waiting for connections…</source>
        <translation>بدأ Tolvane — في انتظار الاتصالات…</translation>
    </message>
</context>
<context>
    <name>tolvane::Main</name>
    <message>
        <source>Tolvane is already running. Close its window, then start the private link again.</source>
        <translation>Tolvane يعمل بالفعل. أغلق نافذته، ثم ابدأ الرابط الخاص من جديد.</translation>
    </message>
    <message>
        <source>Tolvane is already running but did not take the files: %1</source>
        <translation>Tolvane يعمل بالفعل لكنه لم يأخذ الملفات: %1</translation>
    </message>
    <message>
        <source>Tolvane cannot start: %1</source>
        <translation>تعذّر بدء Tolvane: %1</translation>
    </message>
    <message>
        <source>Later launches open windows of their own — %1</source>
        <translation>التشغيلات اللاحقة ستفتح نوافذ خاصة بها — %1</translation>
    </message>
</context>
<context>
    <name>tolvane::MainWindow</name>
    <message>
        <source>Port %1 is in use by another program</source>
        <translation>المنفذ %1 يستخدمه برنامج آخر</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened: %2</source>
        <translation>تعذّر فتح المنفذ %1: %2</translation>
    </message>
    <message>
        <source>Server live — %1</source>
        <translation>الخادم يعمل — %1</translation>
    </message>
    <message>
        <source>Port %1 in use</source>
        <translation>المنفذ %1 مشغول</translation>
    </message>
    <message>
        <source>Port %1 unavailable</source>
        <translation>المنفذ %1 غير متاح</translation>
    </message>
    <message>
        <source>Server could not start on port %1 — %2</source>
        <translation>تعذّر تشغيل الخادم على المنفذ %1 — %2</translation>
    </message>
</context>
<context>
    <name>tolvane::NavBar</name>
    <message>
        <source>Local Network File Transfer</source>
        <translation>نقل الملفات عبر الشبكة المحلية</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>جارٍ البدء…</translation>
    </message>
</context>
<context>
    <name>tolvane::OutsideFiles</name>
    <message>
        <source>no such file</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>تتعذّر قراءته</translation>
    </message>
    <message>
        <source>Not queued: %1 — %2</source>
        <translation>لم يُضف: %1 — %2</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueView</name>
    <message>
        <source>No files chosen — click Choose Files</source>
        <translation>لم تُختر ملفات — انقر «اختيار ملفات»</translation>
    </message>
</context>
<context>
    <name>tolvane::ShareCard</name>
    <message>
        <source>Choose files to share</source>
        <translation>اختر ملفات للمشاركة</translation>
    </message>
    <message>
        <source>Send File to Mobile</source>
        <translation>إرسال ملف إلى الهاتف</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>اختيار ملفات</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Share with Mobile</source>
        <translation>مشاركة مع الهاتف</translation>
    </message>
    <message>
        <source>[→ Mobile] %1 ready for download</source>
        <translation>[→ الهاتف] %1 جاهز للتنزيل</translation>
    </message>
    <message>
        <source>Files are ready!
Open Tolvane on your phone → Receive tab → tap ↓ Save</source>
        <translation>الملفات جاهزة!
افتح Tolvane على هاتفك ← تبويب «استلام» ← اضغط «↓ حفظ»</translation>
    </message>
</context>
<context>
    <name>tolvane::SingleInstance</name>
    <message>
        <source>$XDG_RUNTIME_DIR is not set</source>
        <translation>المتغير $XDG_RUNTIME_DIR غير معيّن</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>تعذّر فتح %1: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>تعذّر قفل %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder of this user alone</source>
        <translation>%1 ليس مجلدًا خاصًا بهذا المستخدم وحده</translation>
    </message>
    <message>
        <source>too many paths to hand over at once</source>
        <translation>مسارات أكثر من أن تُسلَّم دفعة واحدة</translation>
    </message>
    <message>
        <source>nothing answers at %1 (%2)</source>
        <translation>لا شيء يجيب عند %1 (%2)</translation>
    </message>
    <message>
        <source>the running Tolvane did not confirm: %1</source>
        <translation>لم يؤكد Tolvane العامل: %1</translation>
    </message>
    <message>
        <source>the running Tolvane gave an unexpected answer</source>
        <translation>أعطى Tolvane العامل جوابًا غير متوقع</translation>
    </message>
</context>
<context>
    <name>tolvane::TransferLog</name>
    <message>
        <source>… %1 transfer not shown</source>
        <translation>… %1 عملية نقل غير معروضة</translation>
    </message>
    <message numerus="yes">
        <source>… %1 transfers not shown</source>
        <translation>
            <numerusform>… %1 عملية نقل غير معروضة</numerusform>
            <numerusform>… %1 عملية نقل غير معروضة</numerusform>
            <numerusform>… عمليتا نقل (%1) غير معروضتين</numerusform>
            <numerusform>… %1 عمليات نقل غير معروضة</numerusform>
            <numerusform>… %1 عملية نقل غير معروضة</numerusform>
            <numerusform>… %1 عملية نقل غير معروضة</numerusform>
        </translation>
    </message>
    <message>
        <source>[↓ Received]   %1 (%2) → %3</source>
        <translation>[↓ مستلَم]   %1 (%2) → %3</translation>
    </message>
    <message>
        <source>[↑ Downloaded] %1 (%2) by mobile</source>
        <translation>[↑ تم التنزيل] %1 (%2) إلى الهاتف</translation>
    </message>
</context>
</TS>
