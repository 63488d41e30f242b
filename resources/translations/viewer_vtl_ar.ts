<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>عنوان IP/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>نوع الاتصال</translation>
    </message>
    <message id="xvm.addressbook.col.status">
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message id="xvm.addressbook.col.ping">
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message id="xvm.addressbook.col.sort-order">
        <source>Sort order</source>
        <translation>ترتيب الفرز</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>تسجيل الدخول التلقائي</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>آخر عنوان IP</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>المستخدم</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>يلزم التحديث</translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation>التعليق</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>نظام التشغيل</translation>
    </message>
    <message id="xvm.su.state-queued">
        <source>Queued</source>
        <translation>في قائمة الانتظار</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>تم التخطي: Agent</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>تم التخطي: محدَّث</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>جارٍ تسجيل الدخول...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>جارٍ الإرسال...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>بانتظار المضيف... متبقٍ %1</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>تم التحديث</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>لم يتم التحديث</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>لا استجابة</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>تعذر الاتصال</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>متوقف</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>أُزيل الاتصال من دفتر العناوين</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>يتم تحديث Agent بتنزيل ملف جديد</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>الإصدار %1 مثبت بالفعل</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>جارٍ الاتصال؛ يقوم المضيف بتنزيل الحزمة أثناء تنفيذ الأمر</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>جارٍ تسجيل الدخول لإرسال الأمر</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>فشلت المصادقة، لم يُرسل الأمر</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>المضيف غير متصل، لم يُرسل الأمر</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>لم يكتمل تسجيل الدخول، لم يُرسل الأمر</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>انقطع الاتصال، لم يُسلَّم الأمر</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>سُلِّم الأمر في %1، والمضيف يقوم بالتثبيت</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>أُرسل الأمر في %1، ثم انقطع الاتصال (يُرجَّح أن المضيف يقوم بالتثبيت)</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>المضيف لا يزال متصلاً بالإصدار %1</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>أصبح المضيف غير متصل (جارٍ التثبيت)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>أُعيد تشغيل المضيف لكنه لا يزال يُبلغ عن الإصدار %1 بعد %2 دقيقة: راجع سجل المضيف</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>المضيف متصل بالإصدار %1 بعد %2 دقيقة ولم ينقطع اتصاله مطلقًا: تحقق من إذن التحديث عن بُعد ومن الوصول إلى الإنترنت على المضيف</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>لا يوجد اتصال منذ %1 دقيقة بعد إرسال الأمر</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>أوقفه المستخدم</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>تحديث المضيفين</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>بدأ لـ %1 مضيف، الإصدار المستهدف %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>انتهى: تم تحديث %1، فشل %2، تم تخطي %3 (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>تقرير تحديث المضيفين</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>الإصدار المستهدف: %1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>البدء %1، الانتهاء %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>المضيفون: %1، تم التحديث: %2، فشل: %3، تم التخطي: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>الاتصال</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>المسار</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>العنوان أو المعرّف</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message id="xvm.su.col-result">
        <source>Result</source>
        <translation>النتيجة</translation>
    </message>
    <message id="xvm.su.col-details">
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message id="xvm.su.caption">
        <source>Update Hosts</source>
        <translation>تحديث المضيفين</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>تحديد المضيفين</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>تحديث المضيفين</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>التقرير</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>حدد المضيفين لتحديثهم إلى الإصدار %1</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>حدد المضيفين لتحديثهم</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>إظهار المضيفين المحدَّثين</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>إظهار المضيفين غير المتصلين</translation>
    </message>
    <message id="xvm.su.col-os">
        <source>OS</source>
        <translation>نظام التشغيل</translation>
    </message>
    <message id="xvm.su.col-status">
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message id="xvm.su.col-note">
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
    <message id="xvm.su.status-online">
        <source>Online</source>
        <translation>متصل</translation>
    </message>
    <message id="xvm.su.status-offline">
        <source>Offline</source>
        <translation>غير متصل</translation>
    </message>
    <message id="xvm.su.note-unknown">
        <source>Version unknown</source>
        <translation>الإصدار غير معروف</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>قديم</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>محدَّث</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>المحدد: %1 من %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>تأشير المحدد</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>إلغاء تأشير المحدد</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>حدد مضيفًا واحدًا على الأقل.</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>تعذر التحقق من الإصدار الحالي للمضيف. تحقق من الاتصال بالإنترنت وحاول مرة أخرى.</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>جارٍ تحديث المضيفين إلى الإصدار %1</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>اكتمل %1 من %2 مضيف، انقضى %3</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>يُمنح كل مضيف %1 دقيقة ليعود متصلاً بعد الأمر.</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>تم التحديث</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>الإرسال</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>بانتظار المضيف</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>في قائمة الانتظار</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>لم يتم التحديث</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>لا استجابة</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>تعذر الاتصال</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>تم التخطي</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>يستمر التحديث إذا أغلقت هذه النافذة. أعد فتحها من إدارة &gt; تحديث المضيفين.</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>انتهى التحديث</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>توقف التحديث</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>انتهى التحديث إلى إصدار المضيف %1 في %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>توقف التحديث إلى إصدار المضيف %1 في %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>أُرسل إلى %1 مضيف، تم تخطي %2</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>يحتاج إلى انتباه (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>تم التخطي (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>تم التحديث (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>إعادة محاولة الفاشلة (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>تحديد في دفتر العناوين</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>تحديث مضيفين آخرين...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>نسخ التقرير</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>حفظ باسم...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>المضيف لا يستجيب؟ راجع &lt;a href=&quot;%1&quot;&gt;كيفية إصلاح مضيف لا يبدأ التشغيل&lt;/a&gt;.</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>ملفات نصية (*.txt)|*.txt</translation>
    </message>
</context>
<context>
    <name>ConnectionColumns</name>
    <message>
        <source>Direct</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>Internet-ID: %1</source>
        <translation>Internet-ID: %1</translation>
    </message>
    <message>
        <source>Internet-ID: public</source>
        <translation>Internet-ID: عام</translation>
    </message>
    <message>
        <source>Logged on</source>
        <translation>مسجل الدخول</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>غير متصل/غير معروف</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>النافذة الرئيسية</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>إدارة</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>دفاتر العناوين</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>سجل الاتصالات</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>إضافة اتصال...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>إضافة اتصال جديد</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>استيراد الاتصالات...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>استيراد الاتصالات من ملف</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>تصدير الاتصالات...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>تصدير الاتصالات إلى ملف</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>إدارة دفاتر العناوين...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>خصائص...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>خصائص الاتصال</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>حذف العنصر</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>تحديث المضيفين...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>تحكم كامل</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>عرض فقط</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>نقل الملفات</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>حول Vantrel...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>حول Vantrel</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>إضافة مجلد</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>التحكم في الطاقة</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>رسالة نصية</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>الطرفية</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>خصائص الاتصال الافتراضية...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>اتفاقية الترخيص...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>اتفاقية الترخيص</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>التحقق من وجود تحديثات...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>التحقق من وجود إصدار جديد</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>التعليمات عبر الإنترنت</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>إعادة تعيين تخطيط اللوحات</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>إظهار لوحة التنقل</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>إظهار سجل الاتصالات</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>إدارة الخوادم...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>إدارة الخوادم</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>خيارات...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>خيارات البرنامج</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>جارٍ تسجيل الدخول...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>إجراء اسم المستخدم</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>دفتر عناوين تالف</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>تعذر تحميل دفتر العناوين &quot;%1&quot;: ملفه والنسخة الاحتياطية من الملف تالفان.

الملف: %2

اختر الإبقاء جانبًا لترك الملف كما هو: يبقى الدفتر فارغًا ولا يُحفظ حتى تصبح قراءة ملفه ممكنة مرة أخرى. أو استبدله بدفتر فارغ: يُحتفظ بالملف التالف بجواره باسم آخر.</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>الإبقاء جانبًا</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>الاستبدال بدفتر فارغ</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>تعذر نقل الملف التالف لدفتر العناوين &quot;%1&quot; جانبًا. لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>ملفات دفاتر العناوين (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>تصدير الاتصالات</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>فشل تصدير الاتصالات إلى الملف المحدد.</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>استيراد الاتصالات</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>الملف المحدد ليس دفتر عناوين صالحًا.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>خطأ في دفتر العناوين.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>إعادة تعيين الإعدادات</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>نص تجريبي</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>جارٍ تسجيل الدخول إلى %1</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>تأكيد الحذف</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>هل أنت متأكد من أنك تريد حذف العناصر المحددة؟</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>تعذر تنفيذ الإجراء. تم رفض الوصول.</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>خادم المزامنة غير قابل للوصول أو غير متصل، أو تم رفض الوصول.</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>تأكيد إعادة التشغيل</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>أعد تشغيل التطبيق لإعادة تعيين تخطيط اللوحات. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>اكتمل الاستيراد: تمت إضافة %1 و%2.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n اتصال</numerusform>
            <numerusform>%n اتصال</numerusform>
            <numerusform>%n اتصالان</numerusform>
            <numerusform>%n اتصالات</numerusform>
            <numerusform>%n اتصالًا</numerusform>
            <numerusform>%n اتصال</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n مجلد</numerusform>
            <numerusform>%n مجلد</numerusform>
            <numerusform>%n مجلدان</numerusform>
            <numerusform>%n مجلدات</numerusform>
            <numerusform>%n مجلدًا</numerusform>
            <numerusform>%n مجلد</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>خطأ في دفتر العناوين.</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>تعذر تنفيذ الإجراء. خادم المزامنة غير قابل للوصول أو غير متصل.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>تم رفض الوصول.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>عدم إظهار هذه الرسالة مرة أخرى</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>مزيد من المعلومات</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>يتوفر إصدار جديد. هل تريد فتح صفحة التنزيل؟</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>تعذر التحقق من وجود إصدار جديد.</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>حدث خطأ غير معروف أثناء التحقق من وجود تحديثات.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>لديك أحدث إصدار.</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>تعذر تشغيل أي متصفح ويب. الإصدار الجديد متاح على %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Feedback</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>حقوق النشر</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>حقوق النشر © 2026 Vantrel. جميع الحقوق محفوظة.</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>اتفاقية الترخيص...</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>المكتبات</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>حول %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>موقع الويب: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>الإصدار: %1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>إصدار OpenSSL الذي بُني به Qt: %1</translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation>إصدار OpenSSL في Qt: %1</translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation>إصدار OpenSSL الخارجي: %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>إضافة دفتر عناوين جديد</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>نوع دفتر العناوين</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>محلي</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>بعيد (متزامن)</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>حاوية دفتر العناوين</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>إنشاء ملف دفتر عناوين جديد</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>فتح ملف دفتر عناوين موجود</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>دفاتر العناوين المتاحة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
</context>
<context>
    <name>TAddressBookEditForm</name>
    <message>
        <source>Edit address book</source>
        <translation>تحرير دفتر العناوين</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>نشط</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>اسم دفتر العناوين</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
</context>
<context>
    <name>TAddressBookListForm</name>
    <message>
        <source>Address book manager</source>
        <translation>إدارة دفاتر العناوين</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>أدوات</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>إضافة دفتر عناوين جديد...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>إضافة دفتر عناوين جديد</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>تحرير دفتر العناوين...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>تحرير دفتر العناوين</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>حذف دفتر العناوين...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>حذف دفتر العناوين</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>نقل لأعلى...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>نقل لأسفل...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>يوجد دفتر عناوين بنفس المسار بالفعل.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>هل أنت متأكد من أنك تريد إزالة &quot;%1&quot; من القائمة؟</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>سحابي</translation>
    </message>
    <message>
        <source>local</source>
        <translation>محلي</translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation>(الملف غير موجود) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>ملف دفتر العناوين هذا تالف ولم يتم تحميله. يُحتفظ به جانبًا دون تغيير: يبقى الدفتر فارغًا ولا يُحفظ حتى تصبح قراءة ملفه ممكنة مرة أخرى.

الملف: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>الطرفية</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>المضيف البعيد لا يدعم وضع الطرفية.</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>نموذج المصادقة</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>جارٍ تهيئة الاتصال...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>تم منح الوصول</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>يُرجى إدخال بيانات اعتماد الوصول</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>جارٍ التحقق من الشهادة...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>أوقف المستخدم المصادقة</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>بانتظار موافقة المستخدم البعيد على الاتصال...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>بانتظار المضيف البعيد...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>مصادقة أمان الخادم المخصص...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>جارٍ المصادقة...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>كلمة مرور خاطئة</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>لم يتم تعيين كلمة مرور على الجانب البعيد</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>كلمة مرور لمرة واحدة خاطئة</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>رفض المستخدم البعيد الاتصال</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>حدث خطأ في مصادقة أمان Windows</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>تم رفض الوصول</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>بيانات اعتماد المستخدم غير صالحة</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>تعذر الوصول إلى المضيف باستخدام سياق الأمان الحالي. يُرجى إدخال بيانات اعتماد صالحة</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>يلزم تسجيل الدخول إلى الخادم</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>لا استجابة من الخادم</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>خطأ في مصادقة أمان الخادم المخصص</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>حدث خطأ غير معروف!</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>طريقة المصادقة هذه غير مفعّلة في إعدادات المضيف البعيد</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>رُفض الاتصال بسبب انتهاء المهلة</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>جارٍ التحضير...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>المصادقة %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>يجب تفعيل طريقة مصادقة واحدة على الأقل على المضيف البعيد.</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>مفتاح المضيف لا يطابق المفتاح الذي خزّنه Viewer في الإعدادات. هذا يعني إما أن مسؤول المضيف قد غيّر المفتاح، أو أنك اتصلت فعليًا بكمبيوتر آخر ينتحل صفة المضيف.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>إذا كنت تتوقع هذا التغيير وتثق بالمفتاح الجديد، فانقر &quot;نعم&quot; لتحديث ذاكرة Viewer المخزنة ومتابعة الاتصال.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>إذا كنت تريد متابعة الاتصال دون تحديث الذاكرة المخزنة، فانقر &quot;لا&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>إذا كنت تريد التخلي عن الاتصال تمامًا، فانقر &quot;إلغاء الأمر&quot;. النقر على &quot;إلغاء الأمر&quot; هو الخيار الآمن الوحيد المضمون.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>هل تريد حفظ المفتاح الجديد؟</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>تعذر الاتصال.</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>فشلت تهيئة عملية المصادقة.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>تنبيه أمني</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>تحذير بشأن الشهادة. احتمال وجود خرق أمني.</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 المحاولات المتبقية: %2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>جارٍ تحضير الملفات المنسوخة على الكمبيوتر البعيد: %n ملف...</numerusform>
            <numerusform>جارٍ تحضير الملفات المنسوخة على الكمبيوتر البعيد: %n ملف...</numerusform>
            <numerusform>جارٍ تحضير الملفات المنسوخة على الكمبيوتر البعيد: %n ملفان...</numerusform>
            <numerusform>جارٍ تحضير الملفات المنسوخة على الكمبيوتر البعيد: %n ملفات...</numerusform>
            <numerusform>جارٍ تحضير الملفات المنسوخة على الكمبيوتر البعيد: %n ملفًا...</numerusform>
            <numerusform>جارٍ تحضير الملفات المنسوخة على الكمبيوتر البعيد: %n ملف...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>جارٍ استلام الملفات المنسوخة على الكمبيوتر البعيد (%n ملف): %1 من %2</numerusform>
            <numerusform>جارٍ استلام الملفات المنسوخة على الكمبيوتر البعيد (%n ملف): %1 من %2</numerusform>
            <numerusform>جارٍ استلام الملفات المنسوخة على الكمبيوتر البعيد (%n ملفان): %1 من %2</numerusform>
            <numerusform>جارٍ استلام الملفات المنسوخة على الكمبيوتر البعيد (%n ملفات): %1 من %2</numerusform>
            <numerusform>جارٍ استلام الملفات المنسوخة على الكمبيوتر البعيد (%n ملفًا): %1 من %2</numerusform>
            <numerusform>جارٍ استلام الملفات المنسوخة على الكمبيوتر البعيد (%n ملف): %1 من %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>حجمها %1، والمساحة الحرة على القرص هنا %2 فقط.</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>حجمها %1، وهو أكبر من %2 الذي يمكن استلامه دفعة واحدة.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>تعذر استلام &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>لم يسرد الكمبيوتر البعيد محتويات المجلد &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>عدد الملفات والمجلدات أكثر من %1.</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>مجلداتها متداخلة بعمق يزيد على %1 مستوى.</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>لا يمكن استخدام أي من أسمائها هنا.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>لا يمكن استخدام الاسم &quot;%1&quot; هنا.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>تعذر إنشاء &quot;%1&quot; هنا (%2).</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>تعذر إنشاء المجلد الخاص بها هنا (%1).</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>لم يتم استلامها.</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>لا يمكن لصق الملفات المنسوخة على الكمبيوتر البعيد هنا: %1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>تعذر تحميل دفتر العناوين %1 من ملفه %2. لا يمكن حفظ التغييرات عليه، لذا تُرفض حتى يُستبدل الملف التالف.</translation>
    </message>
    <message>
        <source>%1 - Copy</source>
        <translation>%1 - نسخة</translation>
    </message>
</context>
<context>
    <name>TConnectionPropertiesForm</name>
    <message>
        <source>Name of connection:</source>
        <translation>اسم الاتصال:</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>اتصال مباشر</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>عنوان IP أو اسم DNS:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>اتصال Internet-ID</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>المعرّف:</translation>
    </message>
    <message>
        <source>Internet-ID Server:</source>
        <translation>خادم Internet-ID:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>تغيير...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>أمان كلمة المرور الواحدة</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>حفظ كلمة المرور</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>أمان Vantrel</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>طريقة المصادقة:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>كلمة مرور واحدة</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>أمان Windows</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>أمان الخادم المخصص</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>إضافي</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>تسجيل الدخول التلقائي (للاتصالات المباشرة واتصالات الخادم المخصص فقط)</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>التحقق من حالة الاتصال للاتصالات المباشرة</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>منفذ المضيف:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>استخدام IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>الخادم الوكيل:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>إعدادات الخادم الوكيل...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>وضع العرض</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>تمديد</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>ملء الشاشة مع التمديد</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>التمرير المتقدم بالماوس</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>الحفاظ على التناسب</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>برنامج الترميز من الجيل الجديد</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>متوازن</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>برنامج الترميز الكلاسيكي</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>تنسيق الألوان:</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24 بت (16 777 215 لونًا)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16 بت (65 535 لونًا)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8 بت (256 لونًا)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4 بت (16 لونًا)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>1 بت (لونان)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>تفعيل حد عدد الإطارات في الثانية</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>إطفاء شاشة المضيف</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>قفل الماوس ولوحة المفاتيح على المضيف</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>تعطيل Aero (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>إزالة خلفية سطح المكتب</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>التقاط النوافذ ذات الشفافية (alpha-blending)</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>قفل محطة العمل عند قطع الاتصال</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>تسجيل خروج الاتصال عند قطع الاتصال</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>التعليق:</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>ترتيب الفرز:</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>مؤشر الماوس المحلي</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>تطبيق شكل المؤشر البعيد على المؤشر المحلي</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>جعل شكل المؤشر المحلي نقطة</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>استخدام شكل المؤشر القياسي</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>عرض مؤشر الكمبيوتر البعيد</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>تفعيل وضع العرض فقط</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>دائمًا</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>نموذج إدخال لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>إدخال رموز المسح (افتراضي)</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>إدخال Unicode</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>تعيين كافتراضي للاتصالات الجديدة</translation>
    </message>
    <message>
        <source> General</source>
        <translation> عام</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> الأمان</translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation> المصادقة</translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation> Internet-ID</translation>
    </message>
    <message>
        <source> Network</source>
        <translation> الشبكة</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> وضع الشاشة البعيدة</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> برنامج الترميز</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> خصائص إضافية</translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> المؤشر</translation>
    </message>
    <message>
        <source> Keyboard</source>
        <translation> لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation>غير معدّل</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>تأكيد الاستعادة</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>هل أنت متأكد من أنك تريد استعادة المعلمات الافتراضية؟</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>خصائص الاتصال الافتراضية</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>الخصائص: الاتصالات المحددة - %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>الخصائص: %1</translation>
    </message>
    <message>
        <source>Internet-ID Server: %1</source>
        <translation>خادم Internet-ID: %1</translation>
    </message>
</context>
<context>
    <name>TEventLogView</name>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>إظهار مجلد السجلات</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>تنزيل الملفات</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>رفع الملفات</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>حذف الملفات</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>تعذر إنشاء اتصال نقل الملفات.</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>جارٍ الحذف: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 من %2 (%3%)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>من: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>إلى: %1</translation>
    </message>
    <message>
        <source>Speed: %1/s</source>
        <translation>السرعة: %1/ث</translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation>   —   %1 من %2</translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation>انتهى نقل الملفات مع وجود أخطاء.</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>نسخ الملفات</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>من:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>إلى:</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>الملف الحالي:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>الإجمالي:</translation>
    </message>
    <message>
        <source>Speed: -</source>
        <translation>السرعة: -</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
</context>
<context>
    <name>TFtpCreateBookmarkForm</name>
    <message>
        <source>Add bookmark</source>
        <translation>إضافة إشارة مرجعية</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>المسار:</translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation>جارٍ الاتصال…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>الطرف البعيد لا يستجيب</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>انقطع الاتصال</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - نقل الملفات</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>نقل الملفات</translation>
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
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>جهاز الكمبيوتر</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>ملف %1</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>مجلد ملفات</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>محرك أقراص</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>تعذر فتح المجلد:
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>تعذر إنشاء اتصال نقل الملفات.</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>لم يستجب الكمبيوتر البعيد.</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>أرسل الكمبيوتر البعيد قائمة مجلد تعذرت قراءتها.</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>رفض الكمبيوتر البعيد الوصول إلى المجلد:
%1

على جهاز Mac، اسمح للمضيف أو Agent بالوصول إلى الملفات: انقر أيقونته في شريط القوائم واختر System access.</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation>سطح المكتب المشترك</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>Program Data</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>افتح مجلد المصدر ومجلد الوجهة أولاً.</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>افتح مجلدًا أولاً.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>اسم المجلد:</translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation>تعذر إنشاء المجلد.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>هل تريد حذف %n عنصر محدد؟</numerusform>
            <numerusform>هل تريد حذف العنصر المحدد (%n)؟</numerusform>
            <numerusform>هل تريد حذف العنصرين المحددين (%n)؟</numerusform>
            <numerusform>هل تريد حذف %n عناصر محددة؟</numerusform>
            <numerusform>هل تريد حذف %n عنصرًا محددًا؟</numerusform>
            <numerusform>هل تريد حذف %n عنصر محدد؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>تعذرت إعادة التسمية.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>التشغيل كالمستخدم الحالي</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>الوصول إلى نظام الملفات البعيد باستخدام حساب المستخدم المسجل دخوله</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>التشغيل كالنظام</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>الوصول إلى نظام الملفات البعيد باستخدام حساب SYSTEM</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>إضافة المجلد الحالي...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>إدارة الإشارات المرجعية...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>الكمبيوتر المحلي</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>الكمبيوتر البعيد</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>الانتقال إلى الجذر (جهاز الكمبيوتر)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 تحديث</translation>
    </message>
    <message>
        <source>F4 Edit</source>
        <translation>F4 تحرير</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5 Copy</source>
        <translation>F5 نسخ</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6 Move</source>
        <translation>F6 نقل</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7 NewFolder</source>
        <translation>F7 مجلد جديد</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8 Delete</source>
        <translation>F8 حذف</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>الإشارات المرجعية</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <extracomment>%n counts the files, %1 is their total size (&quot;3.5 MB&quot;)</extracomment>
        <translation>
            <numerusform>%n ملف، %1</numerusform>
            <numerusform>%n ملف، %1</numerusform>
            <numerusform>%n ملفان، %1</numerusform>
            <numerusform>%n ملفات، %1</numerusform>
            <numerusform>%n ملفًا، %1</numerusform>
            <numerusform>%n ملف، %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n, %1</source>
        <translation>
            <numerusform>المحدد: %n، %1</numerusform>
            <numerusform>المحدد: %n، %1</numerusform>
            <numerusform>المحدد: %n، %1</numerusform>
            <numerusform>المحدد: %n، %1</numerusform>
            <numerusform>المحدد: %n، %1</numerusform>
            <numerusform>المحدد: %n، %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>لم يُنسخ، لأن الوجهة هي العنصر نفسه أو تقع داخله:
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>الملف أكبر من أن يُحرَّر (%1).
الحد الأقصى لحجم التحرير هو %2.</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>لا يمكن تحرير هذا الملف: اسمه ليس اسم ملف عاديًا.</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>انقطع الاتصال بالكمبيوتر البعيد.</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>تحتوي هذه الملفات المحرَّرة على تغييرات لا يملكها الكمبيوتر البعيد بعد:
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>عمليات النسخ هذه لا تزال قيد التشغيل:
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>هل تريد تركها حتى تكتمل قبل إغلاق النافذة؟ عند اختيار &quot;لا&quot; يتم إيقافها.</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>هل تريد رفع التغييرات قبل إغلاق النافذة؟ عند اختيار &quot;لا&quot; تبقى التغييرات في النسخ المحرَّرة فقط.</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>هل تريد رفع التغييرات وترك عمليات النسخ حتى تكتمل قبل إغلاق النافذة؟ عند اختيار &quot;لا&quot; تبقى التغييرات في النسخ المحرَّرة فقط، ويتم إيقاف عمليات النسخ.</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>لا يتم نسخ نظام الملفات بالكامل (&quot;/&quot;).</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>لم تُنسخ، لأنها ليست ملفات ولا مجلدات:
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>لا يوجد برنامج مقترن بـ &quot;%1&quot;: لا يمكن فتحه.</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>لا يوجد برنامج مقترن بـ &quot;%1&quot;: لا يمكن فتحه.
النسخة موجودة في %2؛ يتم رفع التغييرات المحفوظة فيها عندما تصبح هذه النافذة نشطة مرة أخرى.</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>لم يتم رفع التغييرات على %1: يحتفظ الملف على الكمبيوتر البعيد بمحتواه القديم.
نسختك المحرَّرة موجودة في %2.</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>لا يمكن استخدام هذا الاسم: لا يجوز أن يكون الاسم &quot;.&quot; أو &quot;..&quot; ولا أن يحتوي على &quot;/&quot; أو &quot;\&quot; أو الحرف NUL.</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>ليس ملفًا ولا مجلدًا، تم تركه: %1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>تعذر نسخ الارتباط %1: %2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>تعذر إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>تعذرت قراءة المجلد %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>تعذرت قراءة %1</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>تعذرت الكتابة في %1</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>لم يُنسخ، لأن الوجهة هي العنصر نفسه أو تقع داخله: %1</translation>
    </message>
</context>
<context>
    <name>TFtpManageBookmarksForm</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>إدارة الإشارات المرجعية</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>لأعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>لأسفل</translation>
    </message>
</context>
<context>
    <name>TInternetIdSettingsForm</name>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>تحديد خادم Internet-ID</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>استخدام الخادم الافتراضي</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>استخدام IPv6</translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation>خادم مخصص:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>رمز PIN:</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>اتفاقية الترخيص</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>حفظ كلمة المرور</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>حفظ كلمة المرور</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>تعذر إنشاء المجلد.</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>أرسل المضيف عنصرًا ليس ملفًا ولا مجلدًا: %1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>تم حذف الملف/الدليل: %1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>الملف/الدليل غير موجود: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>لم يتم حذف الملف/الدليل: %1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>أجاب المضيف بخطأ غير معروف %1: %2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>أشار المضيف إلى مسار خارج التحديد، تم تخطيه: %1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>تم إنشاء الدليل: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>تعذر إنشاء الدليل: %1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>جارٍ تنزيل الملف %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>الملف &quot;%1&quot; موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>تم التخطي: %1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>ستتم الكتابة فوق الملف: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>تعذر إنشاء الملف: %1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>تعذر استبدال الملف: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>تعذرت الكتابة في الملف: %1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>اكتمل التنزيل</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>تعذر فتح الملف: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>إجابة غير متوقعة %1 من المضيف</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>عدد كبير جدًا من العناصر أو مستويات المجلدات ضمن %1 (بحد أقصى %2 عنصر و%3 مستوى)</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>يحتوي التحديد على عنصر ليس ملفًا ولا مجلدًا: %1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>جارٍ رفع الملف %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>الدليل غير موجود: %1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>اكتمل الرفع</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>تم تخطي ارتباط إلى مجلد: %1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>تعذرت قراءة الملف: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>استبدال الكل</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>تخطي الكل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
</context>
<context>
    <name>TNewConnectionForm</name>
    <message>
        <source>New connection</source>
        <translation>اتصال جديد</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>اسم الاتصال:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;عنوان IP أو &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; أو اسم DNS:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
</context>
<context>
    <name>TOTPRequestForm</name>
    <message>
        <source>Enter one time password</source>
        <translation>أدخل كلمة المرور لمرة واحدة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>التحقق من وجود تحديثات:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>يوميًا</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>أسبوعيًا</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>شهريًا</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>آخر تحقق:</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>التحقق التالي:</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>التحقق من وجود تحديثات الآن!</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>الإشعارات المضمّنة</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>تعطيل الجلب التلقائي للإشعارات</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>جلب كل الإشعارات</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>لغة الواجهة:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>سمة الواجهة:</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>سجل الاتصالات</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>تسجيل الأخطاء</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>الحفظ على القرص</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>إظهار مجلد السجلات</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>النسخ الاحتياطي لدفتر العناوين</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>دليل النسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>إظهار مجلد النسخ الاحتياطية</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> التحديث</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>الواجهة</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>افتراضي النظام</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>سيسري تغيير اللغة بعد إعادة تشغيل التطبيق.</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>التحكم في الطاقة</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>المستلمون</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation>إعادة تشغيل الكمبيوتر البعيد</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>إعادة التشغيل في الوضع الآمن</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>إيقاف تشغيل الكمبيوتر البعيد</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>تسجيل خروج المستخدم البعيد</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>قفل الكمبيوتر البعيد</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>وضع الكمبيوتر البعيد في وضع السكون</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>إسبات الكمبيوتر البعيد</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>إيقاف تشغيل الشاشة البعيدة</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>تشغيل الشاشة البعيدة</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>التحكم في الطاقة - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>هل تريد تطبيق إجراء الطاقة المحدد على %n مستلم؟</numerusform>
            <numerusform>هل تريد تطبيق إجراء الطاقة المحدد على مستلم واحد (%n)؟</numerusform>
            <numerusform>هل تريد تطبيق إجراء الطاقة المحدد على مستلمَين (%n)؟</numerusform>
            <numerusform>هل تريد تطبيق إجراء الطاقة المحدد على %n مستلمين؟</numerusform>
            <numerusform>هل تريد تطبيق إجراء الطاقة المحدد على %n مستلمًا؟</numerusform>
            <numerusform>هل تريد تطبيق إجراء الطاقة المحدد على %n مستلم؟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>إعدادات الخادم الوكيل</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>استخدام خادم وكيل</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>نوع الخادم الوكيل:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>الخادم الوكيل:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>الخادم الوكيل يتطلب كلمة مرور</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>التخويل</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>حدد عنوان الخادم الوكيل.</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>النافذة الرئيسية</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>عرض عادي</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>عرض ممدد</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>الإعدادات...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>تحكم كامل</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>إرسال Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>جلب الحافظة البعيدة</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>تعيين الحافظة البعيدة</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>إرسال الحافظة كضغطات مفاتيح</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>إرسال مجموعات المفاتيح إلى الكمبيوتر البعيد</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[تحكم]</translation>
    </message>
    <message>
        <source>[View]</source>
        <translation>[عرض]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>الشاشات</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>وضع العرض</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>إرسال المفاتيح</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>سطح المكتب بالكامل</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (الرئيسية)</translation>
    </message>
</context>
<context>
    <name>TRenderFrame</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;انقطع الاتصال. جارٍ إعادة الاتصال...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TSimpleUpgradeForm</name>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>استخدام IPv6</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>بصمة الشهادة:</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>تحرير الخادم: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>خادم جديد</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>إدارة الخوادم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>إضافة...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>تحرير...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>هل أنت متأكد من أنك تريد إزالة &quot;%1&quot; من القائمة؟</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>قائمة دفاتر العناوين</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation>تخطي المؤشَّر عليها</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>المصادقة</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>حفظ كلمة المرور</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>تسجيل الدخول تلقائيًا</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>تحديد الخادم:</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>الخوادم...</translation>
    </message>
</context>
<context>
    <name>TSyncServerWindows</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>اسم المستخدم أو كلمة المرور غير صالحة.</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>خطأ في المفتاح العام.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>خطأ في دفتر العناوين.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>تنبيه أمني</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>تحذير بشأن الشهادة. احتمال وجود خرق أمني.</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>مفتاح الخادم لا يطابق المفتاح الذي خزّنه Viewer في الإعدادات. هذا يعني إما أن مسؤول الخادم قد غيّر المفتاح، أو أنك اتصلت فعليًا بكمبيوتر آخر ينتحل صفة الخادم.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>إذا كنت تتوقع هذا التغيير وتثق بالمفتاح الجديد، فانقر &quot;نعم&quot; لتحديث ذاكرة Viewer المخزنة ومتابعة الاتصال.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>إذا كنت تريد متابعة الاتصال دون تحديث الذاكرة المخزنة، فانقر &quot;لا&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>إذا كنت تريد التخلي عن الاتصال تمامًا، فانقر &quot;إلغاء الأمر&quot;. النقر على &quot;إلغاء الأمر&quot; هو الخيار الآمن الوحيد المضمون.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>هل تريد حفظ المفتاح الجديد؟</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>بصمة SHA-1: %1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>يتوفر دفتر عناوين جديد</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>يتوفر لك دفتر عناوين متزامن جديد على الخادم. ماذا تريد أن تفعل؟</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>إظهار قائمة دفاتر العناوين</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>إصدار الخادم غير مدعوم.</translation>
    </message>
</context>
<context>
    <name>TTerminalForm</name>
    <message>
        <source>%1 - Terminal</source>
        <translation>%1 - الطرفية</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>إعادة تعيين التكبير</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>الجلسة</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>الصدفة</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>سياق المستخدم</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>المستخدم الحالي</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>حساب نظام التشغيل…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>تسجيل الدخول باسم المستخدم وكلمة المرور لحساب على الكمبيوتر البعيد</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>الطرفية</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>موجه الأوامر</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>الصدفة الافتراضية</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>حساب نظام التشغيل (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>لا يوجد مستخدم مسجل الدخول</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>توقفت الجلسة</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>جارٍ الاتصال…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>الجلسة قيد التشغيل</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>انقطع الاتصال</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>فشل التخويل</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>لا يسمح المضيف البعيد بتسجيل الدخول باستخدام حساب نظام التشغيل.</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>المضيف البعيد لا يدعم وضع الطرفية.</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>تم إغلاق الاتصال</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>تم رفض تسجيل الدخول</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>رفض الكمبيوتر البعيد تسجيل الدخول باسم &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>تسجيل الدخول باستخدام حساب نظام التشغيل</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>تحقق من اسم المستخدم وكلمة المرور، ثم سجّل الدخول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>تسجيل الدخول باستخدام حساب نظام التشغيل</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>أدخل اسم المستخدم وكلمة المرور لحساب على %1.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>تُرسل كلمة المرور إلى المضيف عبر الاتصال المشفر ولا يتم حفظها.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>رسالة نصية</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>المستلمون</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>الرسالة</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>عدم إغلاق هذه النافذة بعد الإرسال</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>رسالة نصية - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>هل تريد إرسال الرسالة إلى %n مستلم؟</numerusform>
            <numerusform>هل تريد إرسال الرسالة إلى مستلم واحد (%n)؟</numerusform>
            <numerusform>هل تريد إرسال الرسالة إلى مستلمَين (%n)؟</numerusform>
            <numerusform>هل تريد إرسال الرسالة إلى %n مستلمين؟</numerusform>
            <numerusform>هل تريد إرسال الرسالة إلى %n مستلمًا؟</numerusform>
            <numerusform>هل تريد إرسال الرسالة إلى %n مستلم؟</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>لم يتبقَّ أي مستلم. هل تريد إغلاق النافذة وتجاهل الرسالة؟</translation>
    </message>
</context>
</TS>
