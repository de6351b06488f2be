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
    <message>
        <source>Tolvane is a free, open local-network file transfer utility that lets you move files between your computer and any mobile device on the same Wi-Fi — no cables, no cloud, no sign-in.</source>
        <translation>Tolvane أداة مجانية ومفتوحة لنقل الملفات عبر الشبكة المحلية، تنقل الملفات بين حاسوبك وأي جهاز محمول على شبكة Wi-Fi نفسها — بلا كابلات ولا سحابة ولا تسجيل دخول.</translation>
    </message>
</context>
<context>
    <name>tolvane::Announcement</name>
    <message>
        <source>Received %1, %2</source>
        <translation>تم استلام %1، %2</translation>
    </message>
    <message>
        <source>Phone downloading %1, %2</source>
        <translation>الهاتف ينزّل %1، %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more transfers</source>
        <translation>
            <numerusform>لا نقل آخر</numerusform>
            <numerusform>نقل واحد آخر</numerusform>
            <numerusform>نقلان آخران</numerusform>
            <numerusform>%n عمليات نقل أخرى</numerusform>
            <numerusform>%n عملية نقل أخرى</numerusform>
            <numerusform>%n عملية نقل أخرى</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> و%n أخرى</numerusform>
            <numerusform> وواحد آخر</numerusform>
            <numerusform> واثنان آخران</numerusform>
            <numerusform> و%n أخرى</numerusform>
            <numerusform> و%n أخرى</numerusform>
            <numerusform> و%n أخرى</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared with phones: %1</source>
        <translation>تمت مشاركته مع الهواتف: %1</translation>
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
    <message>
        <source>Text from phone — copied to the clipboard</source>
        <translation>نص من الهاتف — نُسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>فتح الرابط</translation>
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
    <message>
        <source>Share TEXT with phones (&quot;-&quot;: standard input), in the running window if there is one.</source>
        <translation>مشاركة النص مع الهواتف (&quot;-&quot;: الإدخال القياسي)، في النافذة المفتوحة إن وُجدت.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>The value of --share-text in the usage, as in &quot;--share-text &lt;TEXT&gt;&quot;.</extracomment>
        <translation>النص</translation>
    </message>
    <message>
        <source>Use darker greys in the window (as a high-contrast desktop theme does).</source>
        <translation>استخدام رماديات أغمق في النافذة (كما يفعل سِمة سطح مكتب عالية التباين).</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>خيار غير معروف &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--share-text needs a text that is not empty.</source>
        <translation>يحتاج --share-text إلى نص غير فارغ.</translation>
    </message>
    <message>
        <source>--share-text takes at most %1 KB of text.</source>
        <translation>يقبل --share-text نصًا بحد أقصى %1 KB.</translation>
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
    <message>
        <source>QR code for %1</source>
        <translation>رمز QR لـ %1</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>عنوان الخادم</translation>
    </message>
    <message>
        <source>This computer has several network addresses</source>
        <translation>لهذا الحاسوب عدة عناوين شبكة</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Use port %1</source>
        <translation>استخدام المنفذ %1</translation>
    </message>
    <message>
        <source>No network — connect this computer to Wi-Fi or Ethernet</source>
        <translation>لا توجد شبكة — صِل هذا الحاسوب بشبكة Wi-Fi أو Ethernet</translation>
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
    <name>tolvane::LiveTransferRow</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>Bytes done of the whole, as in &quot;135.0 MB of 300.0 MB&quot;.</extracomment>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time a transfer still needs, as in &quot;0:13 left&quot;.</extracomment>
        <translation>متبقٍ %1</translation>
    </message>
</context>
<context>
    <name>tolvane::LiveTransfersView</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>وواحد آخر</numerusform>
            <numerusform>واثنان آخران</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::LogBox</name>
    <message>
        <source>Transfer log</source>
        <translation>سجل النقل</translation>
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
    <message>
        <source>%1 (private link: scan the QR code in the window)</source>
        <translation>%1 (رابط خاص: امسح رمز QR في النافذة)</translation>
    </message>
    <message>
        <source>Tolvane is already running but did not take the text: %1</source>
        <translation>Tolvane يعمل بالفعل لكنه لم يستلم النص: %1</translation>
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
    <message>
        <source>Text from phone, copied to the clipboard</source>
        <translation>نص من الهاتف، نُسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Tolvane started</source>
        <translation>بدأ Tolvane</translation>
    </message>
    <message>
        <source>Network lost — connect this computer to Wi-Fi or Ethernet so that phones can reach it</source>
        <translation>انقطعت الشبكة — صِل هذا الحاسوب بشبكة Wi-Fi أو Ethernet لتصل إليه الهواتف</translation>
    </message>
    <message>
        <source>Network found — %1</source>
        <translation>عُثر على شبكة — %1</translation>
    </message>
    <message>
        <source>Address changed — %1</source>
        <translation>تغيّر العنوان — %1</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>لا توجد شبكة</translation>
    </message>
    <message>
        <source>No network — connect this computer to Wi-Fi or Ethernet</source>
        <translation>لا توجد شبكة — صِل هذا الحاسوب بشبكة Wi-Fi أو Ethernet</translation>
    </message>
    <message>
        <source>Server live on port %1 — no network: connect this computer to Wi-Fi or Ethernet</source>
        <translation>الخادم يعمل على المنفذ %1 — لا توجد شبكة: صِل هذا الحاسوب بشبكة Wi-Fi أو Ethernet</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened</source>
        <translation>تعذّر فتح المنفذ %1</translation>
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
    <message>
        <source>Server starting</source>
        <translation>الخادم قيد البدء</translation>
    </message>
    <message>
        <source>Server live at %1</source>
        <translation>الخادم يعمل على %1</translation>
    </message>
</context>
<context>
    <name>tolvane::OutsideFiles</name>
    <message>
        <source>no such file</source>
        <translation>الملف غير موجود</translation>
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
    <message>
        <source>the folder cannot be read</source>
        <translation>تعذّرت قراءة المجلد</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueRow</name>
    <message>
        <source>Remove %1</source>
        <translation>إزالة %1</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueView</name>
    <message>
        <source>No files chosen — click Choose Files</source>
        <translation>لم تُختر ملفات — انقر «اختيار ملفات»</translation>
    </message>
    <message>
        <source>Share queue</source>
        <translation>قائمة المشاركة</translation>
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
    <message>
        <source>Choose a folder to share</source>
        <translation>اختر مجلدًا لمشاركته</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>اختيار مجلد…</translation>
    </message>
    <message>
        <source>Share Text…</source>
        <translation>مشاركة نص…</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>النصوص</translation>
    </message>
    <message>
        <source>Files are ready! Open Tolvane on your phone, then the Receive tab, and tap Save.</source>
        <translation>الملفات جاهزة! افتح Tolvane على هاتفك، ثم تبويب استلام، واضغط حفظ.</translation>
    </message>
</context>
<context>
    <name>tolvane::ShareTextDialog</name>
    <message>
        <source>Share Text — Tolvane</source>
        <translation>مشاركة نص — Tolvane</translation>
    </message>
    <message>
        <source>Text or link for the phones to copy:</source>
        <translation>نص أو رابط لتنسخه الهواتف:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Too long for the phones: %1 KB at most</source>
        <translation>أطول مما تقبله الهواتف: %1 KB على الأكثر</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>tolvane::SharedNowRow</name>
    <message>
        <source>Manage Shares…</source>
        <translation>إدارة المشاركات…</translation>
    </message>
    <message>
        <source>Nothing shared now</source>
        <translation>لا شيء مُشارَك الآن</translation>
    </message>
    <message>
        <source>1 entry shared now</source>
        <translation>عنصر واحد مُشارَك الآن</translation>
    </message>
    <message numerus="yes">
        <source>%n entries shared now</source>
        <translation>
            <numerusform>لا عناصر مُشارَكة الآن</numerusform>
            <numerusform>عنصر واحد مُشارَك الآن</numerusform>
            <numerusform>عنصران مُشارَكان الآن</numerusform>
            <numerusform>%n عناصر مُشارَكة الآن</numerusform>
            <numerusform>%n عنصرًا مُشارَكًا الآن</numerusform>
            <numerusform>%n عنصر مُشارَك الآن</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::SharesDialog</name>
    <message>
        <source>gone</source>
        <translation>لم يعد موجودًا</translation>
    </message>
    <message>
        <source>Shared with Phones</source>
        <translation>مُشارَك مع الهواتف</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Fetched</source>
        <translation>مرات الجلب</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>إيقاف المشاركة</translation>
    </message>
    <message>
        <source>Stop Sharing All</source>
        <translation>إيقاف مشاركة الكل</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>[✕ Stopped] %1 no longer shared</source>
        <translation>[✕ أُوقف] لم يعد %1 مُشارَكًا</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>مجلد</translation>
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
    <name>tolvane::TextExchange</name>
    <message numerus="yes">
        <source>… %n older texts came faster than they could be kept</source>
        <translation>
            <numerusform>… لم يصل أي نص أقدم</numerusform>
            <numerusform>… وصل نص أقدم أسرع من أن يُحفظ</numerusform>
            <numerusform>… وصل نصان أقدم أسرع من أن يُحفظا</numerusform>
            <numerusform>… وصلت %n نصوص أقدم أسرع من أن تُحفظ</numerusform>
            <numerusform>… وصل %n نصًا أقدم أسرع من أن تُحفظ</numerusform>
            <numerusform>… وصل %n نص أقدم أسرع من أن تُحفظ</numerusform>
        </translation>
    </message>
    <message>
        <source>[↓ Text] %1</source>
        <translation>[↓ نص] %1</translation>
    </message>
    <message>
        <source>Not shared: the text is empty</source>
        <translation>لم تتم المشاركة: النص فارغ</translation>
    </message>
    <message>
        <source>Not shared: the text is larger than %1 KB</source>
        <translation>لم تتم المشاركة: النص أكبر من %1 KB</translation>
    </message>
    <message>
        <source>Not shared: the text is not valid UTF-8</source>
        <translation>لم تتم المشاركة: النص ليس UTF-8 صالحًا</translation>
    </message>
    <message>
        <source>[→ Mobile] Text: %1</source>
        <translation>[→ الهاتف] نص: %1</translation>
    </message>
    <message>
        <source>[→ Mobile] Stopped sharing text: %1</source>
        <translation>[→ الهاتف] أُوقفت مشاركة النص: %1</translation>
    </message>
</context>
<context>
    <name>tolvane::TextsDialog</name>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copied ✓</source>
        <translation>نُسخ ✓</translation>
    </message>
    <message>
        <source>Texts — Tolvane</source>
        <translation>النصوص — Tolvane</translation>
    </message>
    <message>
        <source>From phones, this run</source>
        <translation>من الهواتف، في هذا التشغيل</translation>
    </message>
    <message>
        <source>Shared with phones</source>
        <translation>مُشارَكة مع الهواتف</translation>
    </message>
    <message>
        <source>Stop Sharing All</source>
        <translation>إيقاف مشاركة الكل</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>No texts from phones yet.</source>
        <translation>لا نصوص من الهواتف بعد.</translation>
    </message>
    <message>
        <source>Received %1</source>
        <translation>استُلم الساعة %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>No texts shared.</source>
        <translation>لا نصوص مُشارَكة.</translation>
    </message>
    <message>
        <source>Shared %1</source>
        <translation>شورك الساعة %1</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>إيقاف المشاركة</translation>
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
    <message>
        <source>cannot be read</source>
        <translation>تتعذّر قراءته</translation>
    </message>
    <message>
        <source>a link that leads nowhere</source>
        <translation>رابط لا يؤدي إلى شيء</translation>
    </message>
    <message>
        <source>a link that leads outside the folder</source>
        <translation>رابط يؤدي إلى خارج المجلد</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>رابط إلى مجلد</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message numerus="yes">
        <source>%n more left out</source>
        <translation>
            <numerusform>لم يُستبعد شيء آخر</numerusform>
            <numerusform>استُبعد عنصر آخر</numerusform>
            <numerusform>استُبعد عنصران آخران</numerusform>
            <numerusform>استُبعدت %n عناصر أخرى</numerusform>
            <numerusform>استُبعد %n عنصرًا آخر</numerusform>
            <numerusform>استُبعد %n عنصر آخر</numerusform>
        </translation>
    </message>
    <message>
        <source>[⚠ Left out] %1 — %2</source>
        <translation>[⚠ مُستبعَد] %1 — %2</translation>
    </message>
</context>
</TS>
