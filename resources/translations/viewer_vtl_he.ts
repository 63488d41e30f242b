<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>כותרת</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>כתובת IP/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>סוג חיבור</translation>
    </message>
    <message id="xvm.addressbook.col.status">
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message id="xvm.addressbook.col.ping">
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message id="xvm.addressbook.col.sort-order">
        <source>Sort order</source>
        <translation>סדר מיון</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>כניסה אוטומטית</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>כתובת IP אחרונה</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>משתמש</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>גרסה</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>נדרש עדכון</translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation>הערה</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>מערכת הפעלה</translation>
    </message>
    <message id="xvm.su.state-queued">
        <source>Queued</source>
        <translation>בתור</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>דולג: Agent</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>דולג: מעודכן</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>מתחבר...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>שולח...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>ממתין למארח... נותרו %1</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>עודכן</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>לא עודכן</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>אין תגובה</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>לא ניתן להתחבר</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>הופסק</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>החיבור הוסר מפנקס הכתובות</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>רכיבי Agent מתעדכנים על ידי הורדת קובץ חדש</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>כבר בגרסה %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>מתחבר; המארח מוריד את החבילה בזמן שהפקודה רצה</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>מתחבר כדי לשלוח את הפקודה</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>האימות נכשל, הפקודה לא נשלחה</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>המארח לא מקוון, הפקודה לא נשלחה</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>הכניסה לא הושלמה, הפקודה לא נשלחה</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>החיבור אבד, הפקודה לא נמסרה</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>הפקודה נמסרה ב-%1, המארח מבצע התקנה</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>הפקודה נשלחה ב-%1, החיבור נותק (ככל הנראה המארח מבצע התקנה)</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>המארח עדיין מקוון עם גרסה %1</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>המארח עבר למצב לא מקוון (מבצע התקנה)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>המארח הופעל מחדש אך עדיין מדווח על גרסה %1 לאחר %2 דק&apos;: עיין ביומן המארח</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>המארח מקוון עם גרסה %1 לאחר %2 דק&apos; ולא עבר כלל למצב לא מקוון: בדוק את הרשאת העדכון מרחוק ואת הגישה לאינטרנט במארח</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>אין חיבור במשך %1 דק&apos; לאחר הפקודה</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>הופסק על ידי המשתמש</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>עדכון מארחים</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>התחיל עבור %1 מארחים, גרסת יעד %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>הסתיים: %1 עודכנו, %2 נכשלו, %3 דולגו (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>דוח עדכון מארחים</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>גרסת יעד: %1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>התחיל ב-%1, הסתיים ב-%2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>מארחים: %1, עודכנו: %2, נכשלו: %3, דולגו: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>חיבור</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>נתיב</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>כתובת או מזהה</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>גרסה</translation>
    </message>
    <message id="xvm.su.col-result">
        <source>Result</source>
        <translation>תוצאה</translation>
    </message>
    <message id="xvm.su.col-details">
        <source>Details</source>
        <translation>פרטים</translation>
    </message>
    <message id="xvm.su.caption">
        <source>Update Hosts</source>
        <translation>עדכון מארחים</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>בחירת מארחים</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>עדכון מארחים</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>דוח</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>בחר מארחים לעדכון לגרסה %1</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>בחר מארחים לעדכון</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>הצג מארחים מעודכנים</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>הצג מארחים לא מקוונים</translation>
    </message>
    <message id="xvm.su.col-os">
        <source>OS</source>
        <translation>מערכת הפעלה</translation>
    </message>
    <message id="xvm.su.col-status">
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message id="xvm.su.col-note">
        <source>Note</source>
        <translation>הערה</translation>
    </message>
    <message id="xvm.su.status-online">
        <source>Online</source>
        <translation>מקוון</translation>
    </message>
    <message id="xvm.su.status-offline">
        <source>Offline</source>
        <translation>לא מקוון</translation>
    </message>
    <message id="xvm.su.note-unknown">
        <source>Version unknown</source>
        <translation>גרסה לא ידועה</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>מיושן</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>מעודכן</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>בחר הכל</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>בטל את בחירת הכל</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>נבחרו: %1 מתוך %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>סמן את הנבחרים</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>בטל את סימון הנבחרים</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>עדכן</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>בחר מארח אחד לפחות.</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>לא ניתן לבדוק את גרסת המארח הנוכחית. בדוק את החיבור לאינטרנט ונסה שוב.</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>מעדכן מארחים לגרסה %1</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>%1 מתוך %2 מארחים הושלמו, חלפו %3</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>כל מארח מקבל %1 דקות לחזור למצב מקוון לאחר הפקודה.</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>עודכן</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>שליחה</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>ממתין למארח</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>נכשלו</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>בתור</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>לא עודכן</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>אין תגובה</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>לא ניתן להתחבר</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>דולגו</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>העדכון יימשך גם אם תסגור חלון זה. ניתן לפתוח אותו שוב מתוך ניהול &gt; עדכון מארחים.</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>עצור</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>העדכון הסתיים</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>העדכון הופסק</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>העדכון לגרסת מארח %1 הסתיים ב-%2 (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>העדכון לגרסת מארח %1 הופסק ב-%2 (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>נשלח ל-%1 מארחים, %2 דולגו</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>דורשים תשומת לב (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>דולגו (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>עודכנו (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>נסה שוב את הכושלים (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>בחר בפנקס הכתובות</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>עדכן מארחים נוספים...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>העתק דוח</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>שמירה בשם...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>המארח אינו מגיב? ראה &lt;a href=&quot;%1&quot;&gt;כיצד לתקן מארח שאינו מופעל&lt;/a&gt;.</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>קובצי טקסט (*.txt)|*.txt</translation>
    </message>
</context>
<context>
    <name>ConnectionColumns</name>
    <message>
        <source>Direct</source>
        <translation>ישיר</translation>
    </message>
    <message>
        <source>Internet-ID: %1</source>
        <translation>Internet-ID: %1</translation>
    </message>
    <message>
        <source>Internet-ID: public</source>
        <translation>Internet-ID: ציבורי</translation>
    </message>
    <message>
        <source>Logged on</source>
        <translation>מחובר</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>מקוון</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>לא מקוון/לא ידוע</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>חלון ראשי</translation>
    </message>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>ניהול</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>View</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>סרגל כלים</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>פנקסי כתובות</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>יומן חיבורים</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>הוסף חיבור...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>מוסיף חיבור חדש</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>ייבא חיבורים...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>ייבא חיבורים מקובץ</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>ייצא חיבורים...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>ייצא חיבורים לקובץ</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>מנהל פנקסי כתובות...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>מאפיינים...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>מאפייני חיבור</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחק</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>מחק פריט</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>שנה שם</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>כניסה למערכת</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>עדכון מארחים...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>יציאה מהמערכת</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>שליטה מלאה</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>צפייה בלבד</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>העברת קבצים</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>אודות Vantrel...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>אודות Vantrel</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>הוסף תיקייה</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>בקרת חשמל</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>הודעת טקסט</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>מסוף</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>מאפייני חיבור ברירת מחדל...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>הסכם רישיון...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>הסכם רישיון</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>בדוק אם קיימים עדכונים...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>בדוק אם קיימת גרסה חדשה</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>עזרה מקוונת</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>אפס את פריסת החלוניות</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>הצג ניווט</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>הצג יומן חיבורים</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>מנהל שרתים...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>מנהל שרתים</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>אפשרויות...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>אפשרויות התוכנית</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>היכנס</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>התנתק</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>נכנס...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>פעולת שם משתמש</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>פנקס כתובות פגום</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>לא ניתן היה לטעון את פנקס הכתובות &quot;%1&quot;: הקובץ שלו וגם עותק הגיבוי של הקובץ פגומים.

קובץ: %2

בחר &quot;השאר בצד&quot; כדי להשאיר את הקובץ כפי שהוא: הפנקס יישאר ריק ולא יישמר עד שניתן יהיה לקרוא שוב את הקובץ שלו. או החלף אותו בפנקס ריק: הקובץ הפגום יישמר לצדו בשם אחר.</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>השאר בצד</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>החלף בפנקס ריק</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>לא ניתן היה להעביר הצידה את הקובץ הפגום של פנקס הכתובות &quot;%1&quot;. לא בוצע שום שינוי.</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>קובצי פנקס כתובות (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>כל הקבצים (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>תיקייה חדשה</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>ייצוא חיבורים</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>ייצוא החיבורים לקובץ שנבחר נכשל.</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>ייבוא חיבורים</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>הקובץ שנבחר אינו פנקס כתובות תקין.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>שגיאה בפנקס הכתובות.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>אפס הגדרות</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>טקסט בדיקה</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>נכנס אל %1</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>אישור מחיקה</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>האם אתה בטוח שברצונך למחוק את הפריטים שנבחרו?</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>לא ניתן לבצע את הפעולה. הגישה נדחתה.</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>שרת הסנכרון אינו נגיש, אינו מקוון, או שהגישה נדחתה.</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>אישור הפעלה מחדש</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>הפעל מחדש את היישום כדי לאפס את פריסת החלוניות. להמשיך?</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>הייבוא הושלם: נוספו %1 ו-%2.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n חיבור</numerusform>
            <numerusform>%n חיבורים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n תיקייה</numerusform>
            <numerusform>%n תיקיות</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>שגיאה בפנקס הכתובות.</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>לא ניתן לבצע את הפעולה. שרת הסנכרון אינו נגיש או אינו מקוון.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>הגישה נדחתה.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>אל תציג הודעה זו שוב</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>מידע נוסף</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>גרסה חדשה זמינה. לפתוח את דף ההורדה?</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>לא ניתן לבדוק אם קיימת גרסה חדשה.</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>אירעה שגיאה לא ידועה בעת בדיקת העדכונים.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>ברשותך הגרסה העדכנית ביותר.</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>לא ניתן היה להפעיל דפדפן אינטרנט. הגרסה החדשה מוצעת בכתובת %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Feedback</source>
        <translation>משוב</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>זכויות יוצרים</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>זכויות יוצרים © 2026 Vantrel. כל הזכויות שמורות.</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>הסכם רישיון...</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>ספריות</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>אודות %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>אתר אינטרנט: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>גרסה: %1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>גרסת OpenSSL שאיתה נבנה Qt: %1</translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation>גרסת OpenSSL של Qt: %1</translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation>גרסת OpenSSL חיצונית: %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>הוספת פנקס כתובות חדש</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>סוג פנקס הכתובות</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>מקומי</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>מרוחק (מסונכרן)</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>מיכל פנקס הכתובות</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>צור קובץ פנקס כתובות חדש</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>פתח קובץ פנקס כתובות קיים</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>פנקסי כתובות זמינים</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>תיאור</translation>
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
        <translation>עריכת פנקס כתובות</translation>
    </message>
    <message>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>פעיל</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>שם פנקס הכתובות</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>מיקום</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>עיון...</translation>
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
        <translation>מנהל פנקסי כתובות</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>כותרת</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>נתיב</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>כלים</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>הוסף פנקס כתובות חדש...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>הוספת פנקס כתובות חדש</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>ערוך פנקס כתובות...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>עריכת פנקס כתובות</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>מחק פנקס כתובות...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>מחק פנקס כתובות</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>הזז למעלה...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>הזז למעלה</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>הזז למטה...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>הזז למטה</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>כבר קיים פנקס כתובות עם אותו נתיב.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>שים לב</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>האם אתה בטוח שברצונך להסיר את &quot;%1&quot; מהרשימה?</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>ענן</translation>
    </message>
    <message>
        <source>local</source>
        <translation>מקומי</translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation>(הקובץ לא נמצא) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>הקובץ של פנקס כתובות זה פגום ולא נטען. הוא נשמר בצד ללא שינוי: הפנקס יישאר ריק ולא יישמר עד שניתן יהיה לקרוא שוב את הקובץ שלו.

קובץ: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>מסוף</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>המארח המרוחק אינו תומך במצב מסוף.</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>טופס אימות</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>מאתחל חיבור...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>הגישה אושרה</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>הזן את פרטי הגישה שלך</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>מאמת אישור...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>האימות הופסק על ידי המשתמש</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>ממתין שהמשתמש המרוחק יאשר את החיבור...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>ממתין למארח המרוחק...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>אימות אבטחה של שרת מותאם אישית...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>מאמת...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>סיסמה שגויה</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>לא הוגדרה סיסמה בצד המרוחק</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>סיסמה חד-פעמית שגויה</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>החיבור נדחה על ידי המשתמש המרוחק</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>אירעה שגיאה באימות אבטחת Windows</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>הגישה נדחתה</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>פרטי משתמש לא חוקיים</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>לא ניתן לגשת למארח באמצעות הקשר האבטחה הנוכחי. הזן פרטי גישה חוקיים</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>נדרשת כניסה לשרת</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>אין תגובה מהשרת</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>שגיאה באימות אבטחה של שרת מותאם אישית</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>אירעה שגיאה לא ידועה!</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>שיטת אימות זו אינה מופעלת בהגדרות המארח המרוחק</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>החיבור נדחה עקב תום הזמן הקצוב</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>מתכונן...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>אימות %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>יש להפעיל לפחות שיטת אימות אחת במארח המרוחק.</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>המפתח של המארח אינו תואם למפתח ש-Viewer שמר בהגדרות. משמעות הדבר היא שמנהל המארח שינה את המפתח, או שלמעשה התחברת למחשב אחר שמתחזה למארח.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>אם ציפית לשינוי זה ואתה סומך על המפתח החדש, לחץ &quot;כן&quot; כדי לעדכן את המטמון של Viewer ולהמשיך בהתחברות.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>אם ברצונך להמשיך בהתחברות מבלי לעדכן את המטמון, לחץ &quot;לא&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>אם ברצונך לוותר לחלוטין על החיבור, לחץ &quot;ביטול&quot;. לחיצה על &quot;ביטול&quot; היא הבחירה היחידה שבטוחה בוודאות.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>לשמור את המפתח החדש?</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>לא ניתן להתחבר.</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>אתחול תהליך האימות נכשל.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>התראת אבטחה</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>אזהרת אישור. ייתכן שמדובר בפרצת אבטחה.</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 ניסיונות שנותרו: %2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>מכין %n קובץ שהועתק במחשב המרוחק...</numerusform>
            <numerusform>מכין %n קבצים שהועתקו במחשב המרוחק...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>מקבל %n קובץ שהועתק במחשב המרוחק: %1 מתוך %2</numerusform>
            <numerusform>מקבל %n קבצים שהועתקו במחשב המרוחק: %1 מתוך %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>גודלם %1, ורק %2 של שטח דיסק פנויים כאן.</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>גודלם %1, יותר מ-%2 שניתן לקבל בבת אחת.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>לא ניתן היה לקבל את &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>המחשב המרוחק לא הציג את תוכן התיקייה &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>יש בהם יותר מ-%1 קבצים ותיקיות.</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>התיקיות שלהם מקוננות לעומק של יותר מ-%1 רמות.</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>אף אחד משמותיהם אינו יכול לשמש כאן.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>לא ניתן להשתמש כאן בשם &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>לא ניתן ליצור כאן את &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>לא ניתן ליצור כאן את התיקייה שלהם (%1).</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>הם לא התקבלו.</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>לא ניתן להדביק כאן את הקבצים שהועתקו במחשב המרוחק: %1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>לא ניתן היה לטעון את פנקס הכתובות %1 מהקובץ שלו %2. לא ניתן לשמור בו שינויים, ולכן הם נדחים עד שהקובץ הפגום יוחלף.</translation>
    </message>
    <message>
        <source>%1 - Copy</source>
        <translation>%1 - עותק</translation>
    </message>
</context>
<context>
    <name>TConnectionPropertiesForm</name>
    <message>
        <source>Name of connection:</source>
        <translation>שם החיבור:</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>חיבור ישיר</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>כתובת IP או שם DNS:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>חיבור Internet-ID</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>מזהה:</translation>
    </message>
    <message>
        <source>Internet-ID Server:</source>
        <translation>שרת Internet-ID:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>שנה...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>אבטחה בסיסמה יחידה</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>שמור סיסמה</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>אבטחת Vantrel</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>משתמש:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>שיטת אימות:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>אוטומטי</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>סיסמה יחידה</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>אבטחת Windows</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>אבטחה של שרת מותאם אישית</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>נוסף</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>כניסה אוטומטית (לחיבורים ישירים ולחיבורי שרת מותאם אישית בלבד)</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>בדוק מצב מקוון עבור חיבורים ישירים</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>יציאה של המארח:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>אפס</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>השתמש ב-IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>שרת Proxy:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ללא</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>הגדרות Proxy...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>מצב תצוגה</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>רגיל</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>מתיחה</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>מסך מלא</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>מסך מלא עם מתיחה</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>גלילת עכבר מתקדמת</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>שמור על יחס גובה-רוחב</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>Codec מהדור החדש</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>איכות</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>מאוזן</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>מהירות</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>Codec קלאסי</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>תבנית צבע:</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24 סיביות (16 777 215 צבעים)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16 סיביות (65 535 צבעים)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8 סיביות (256 צבעים)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4 סיביות (16 צבעים)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>סיבית 1 (2 צבעים)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>הפעל הגבלת FPS</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>החשך את מסך המארח</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>נעל את העכבר והמקלדת של המארח</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>השבת Aero (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>הסר טפט</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>לכוד חלונות עם שקיפות (alpha-blending)</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>נעל את תחנת העבודה בעת ניתוק</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>צא מהמערכת של החיבור בעת ניתוק</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>הערה:</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>סדר מיון:</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>מצביע עכבר מקומי</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>החל את צורת הסמן המרוחק על הסמן המקומי</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>הצג את הסמן המקומי כנקודה</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>השתמש בצורת סמן רגילה</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>הצגת הסמן של המחשב המרוחק</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>מצב צפייה בלבד פעיל</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>תמיד</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>אף פעם</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>מודל קלט מקלדת</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>קלט קודי סריקה (ברירת מחדל)</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>קלט Unicode</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>הגדר כברירת מחדל עבור חיבורים חדשים</translation>
    </message>
    <message>
        <source> General</source>
        <translation> כללי</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> אבטחה</translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation> אימות</translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation> Internet-ID</translation>
    </message>
    <message>
        <source> Network</source>
        <translation> רשת</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> מצב מסך מרוחק</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> Codec</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> מאפיינים נוספים</translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> סמן</translation>
    </message>
    <message>
        <source> Keyboard</source>
        <translation> מקלדת</translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation>לא שונה</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>אישור שחזור</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>האם אתה בטוח שברצונך לשחזר את פרמטרי ברירת המחדל?</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>מאפייני חיבור ברירת מחדל</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>מאפיינים: חיבורים נבחרים - %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>מאפיינים: %1</translation>
    </message>
    <message>
        <source>Internet-ID Server: %1</source>
        <translation>שרת Internet-ID: %1</translation>
    </message>
</context>
<context>
    <name>TEventLogView</name>
    <message>
        <source>Clear</source>
        <translation>נקה</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>הצג את תיקיית היומנים</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>מוריד קבצים</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>מעלה קבצים</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>מוחק קבצים</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>לא ניתן היה ליצור את חיבור העברת הקבצים.</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>מוחק: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 מתוך %2 (%3%)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>מאת: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>אל: %1</translation>
    </message>
    <message>
        <source>Speed: %1/s</source>
        <translation>מהירות: %1/שנ&apos;</translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation>   —   %1 מתוך %2</translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation>העברת הקבצים הסתיימה עם שגיאות.</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>מעתיק קבצים</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>מאת:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>אל:</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>קובץ נוכחי:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>סה&quot;כ:</translation>
    </message>
    <message>
        <source>Speed: -</source>
        <translation>מהירות: -</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>TFtpCreateBookmarkForm</name>
    <message>
        <source>Add bookmark</source>
        <translation>הוסף סימנייה</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>כותרת:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>נתיב:</translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation>מתחבר…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>מחובר</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>הצד המרוחק אינו מגיב</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>החיבור אבד</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - העברת קבצים</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>העברת קבצים</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>שונה</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>המחשב שלי</translation>
    </message>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>קובץ %1</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>תיקיית קבצים</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>כונן</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>לא ניתן לפתוח את התיקייה:
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>לא ניתן היה ליצור את חיבור העברת הקבצים.</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>המחשב המרוחק לא הגיב.</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>המחשב המרוחק שלח רשימת תיקייה שלא ניתן היה לקרוא.</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>המחשב המרוחק דחה את הגישה לתיקייה:
%1

ב-Mac, אפשר למארח או ל-Agent לגשת לקבצים: לחץ על הסמל שלו בשורת התפריטים ובחר System access.</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>מסמכים</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>שולחן העבודה</translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation>שולחן עבודה משותף</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>Program Data</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>פתח תחילה תיקיית מקור ותיקיית יעד.</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>פתח תחילה תיקייה.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>תיקייה חדשה</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>שם התיקייה:</translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation>לא ניתן ליצור את התיקייה.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחק</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>למחוק את הפריט שנבחר (%n)?</numerusform>
            <numerusform>למחוק %n פריטים שנבחרו?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>לא ניתן לשנות את השם.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתק</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>העבר</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ערוך</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>שנה שם</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>רענן</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>הפעל כמשתמש הנוכחי</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>גש למערכת הקבצים המרוחקת תחת חשבון המשתמש המחובר</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>הפעל כמערכת</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>גש למערכת הקבצים המרוחקת תחת חשבון SYSTEM</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>הוסף את התיקייה הנוכחית...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>נהל סימניות...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>מחשב מקומי</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>מחשב מרוחק</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>עבור לשורש (המחשב שלי)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>נתיב</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 רענן</translation>
    </message>
    <message>
        <source>F4 Edit</source>
        <translation>F4 ערוך</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5 Copy</source>
        <translation>F5 העתק</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6 Move</source>
        <translation>F6 העבר</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7 NewFolder</source>
        <translation>F7 תיקייה חדשה</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8 Delete</source>
        <translation>F8 מחק</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>קבצים</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>סימניות</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <extracomment>%n counts the files, %1 is their total size (&quot;3.5 MB&quot;)</extracomment>
        <translation>
            <numerusform>%n קובץ, %1</numerusform>
            <numerusform>%n קבצים, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n, %1</source>
        <translation>
            <numerusform>נבחרו: %n, %1</numerusform>
            <numerusform>נבחרו: %n, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>לא הועתק, כי היעד הוא הפריט עצמו או נמצא בתוכו:
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>הקובץ גדול מדי לעריכה (%1).
מגבלת הגודל לעריכה היא %2.</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>לא ניתן לערוך קובץ זה: שמו אינו שם קובץ רגיל.</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>החיבור למחשב המרוחק אבד.</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>בקבצים הערוכים האלה יש שינויים שעדיין אינם במחשב המרוחק:
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>ההעתקות האלה עדיין פועלות:
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>לתת להן להסתיים לפני שהחלון ייסגר? עם &quot;לא&quot; הן ייעצרו.</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>להעלות את השינויים לפני שהחלון ייסגר? עם &quot;לא&quot; הם יישארו רק בעותקים הערוכים.</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>להעלות את השינויים ולתת להעתקות להסתיים לפני שהחלון ייסגר? עם &quot;לא&quot; השינויים יישארו רק בעותקים הערוכים, וההעתקות ייעצרו.</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>מערכת הקבצים כולה (&quot;/&quot;) אינה מועתקת.</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>לא הועתקו, כי הם אינם קבצים ואינם תיקיות:
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>אין תוכנית המשויכת ל-&quot;%1&quot;: לא ניתן לפתוח אותו.</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>אין תוכנית המשויכת ל-&quot;%1&quot;: לא ניתן לפתוח אותו.
העותק נמצא ב-%2; שינויים שיישמרו בו יועלו כשחלון זה יחזור להיות פעיל.</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>השינויים ב-%1 לא הועלו: הקובץ במחשב המרוחק שומר על התוכן הישן שלו.
העותק הערוך שלך נמצא ב-%2.</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>לא ניתן להשתמש בשם זה: שם אינו יכול להיות &quot;.&quot; או &quot;..&quot; ואינו יכול להכיל &quot;/&quot;, &quot;\&quot; או תו NUL.</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>אינו קובץ ואינו תיקייה, הושמט: %1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>לא ניתן להעתיק את הקישור %1: %2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>לא ניתן ליצור את התיקייה %1</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>לא ניתן לקרוא את התיקייה %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>לא ניתן לקרוא את %1</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>לא ניתן לכתוב את %1</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>לא הועתק, כי היעד הוא הפריט עצמו או נמצא בתוכו: %1</translation>
    </message>
</context>
<context>
    <name>TFtpManageBookmarksForm</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>נתיב</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>נהל סימניות</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>הוסף</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחק</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>למעלה</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>למטה</translation>
    </message>
</context>
<context>
    <name>TInternetIdSettingsForm</name>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>בחירת שרת Internet-ID</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>השתמש בשרת ברירת המחדל</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>השתמש ב-IPv6</translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation>שרת מותאם אישית:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>יציאה:</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>קוד PIN:</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>הסכם רישיון</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>שמור סיסמה</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>שמור סיסמה</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>לא ניתן ליצור תיקייה.</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>המארח שלח פריט שאינו קובץ ואינו תיקייה: %1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>הקובץ/התיקייה נמחקו: %1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>הקובץ/התיקייה לא נמצאו: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>הקובץ/התיקייה לא נמחקו: %1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>המארח השיב בשגיאה לא ידועה %1: %2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>המארח ציין נתיב מחוץ לבחירה, דולג: %1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>התיקייה נוצרה: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>לא ניתן ליצור את התיקייה: %1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>מוריד את הקובץ %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>שאלה</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>הקובץ &quot;%1&quot; כבר קיים. להחליף אותו?</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>דולג: %1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>הקובץ יוחלף: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>לא ניתן ליצור את הקובץ: %1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>לא ניתן להחליף את הקובץ: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>לא ניתן לכתוב לקובץ: %1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>ההורדה הושלמה</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>לא ניתן לפתוח את הקובץ: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>תשובה לא צפויה %1 מהמארח</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>יותר מדי פריטים או רמות תיקיות תחת %1 (לכל היותר %2 פריטים ו-%3 רמות)</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>הבחירה מכילה פריט שאינו קובץ ואינו תיקייה: %1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>מעלה את הקובץ %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>התיקייה לא נמצאה: %1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>ההעלאה הושלמה</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>קישור לתיקייה דולג: %1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>לא ניתן לקרוא את הקובץ: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>החלף</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>החלף הכול</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>נסה שוב</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>דלג</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>דלג על הכול</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>TNewConnectionForm</name>
    <message>
        <source>New connection</source>
        <translation>חיבור חדש</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>שם החיבור:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;כתובת IP, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; או שם DNS:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>מתקדם</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>TOTPRequestForm</name>
    <message>
        <source>Enter one time password</source>
        <translation>הזן סיסמה חד-פעמית</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>עדכון תוכנה</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>בדוק אם קיימים עדכונים:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>אף פעם</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>מדי יום</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>מדי שבוע</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>מדי חודש</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>בדיקה אחרונה:</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>הבדיקה הבאה:</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>בדוק אם קיימים עדכונים כעת!</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>הודעות מובנות</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>השבת אחזור אוטומטי של הודעות</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>אחזר את כל ההודעות</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>שפת הממשק:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>ערכת נושא</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>ערכת נושא של הממשק:</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>יומן חיבורים</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>רישום שגיאות</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>שמור בדיסק</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>הצג את תיקיית היומנים</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>גיבוי פנקס הכתובות</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>תיקיית גיבוי</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>עיון...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>הצג את תיקיית הגיבויים</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> עדכון</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>ממשק</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>גיבוי</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>ברירת המחדל של המערכת</translation>
    </message>
    <message>
        <source>System</source>
        <translation>מערכת</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>בהיר</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>כהה</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>שינוי השפה ייכנס לתוקף לאחר הפעלה מחדש של היישום.</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>בקרת חשמל</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>נמענים</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסר</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>פעולה</translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation>הפעל מחדש את המחשב המרוחק</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>הפעל מחדש במצב בטוח</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>כבה את המחשב המרוחק</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>הוצא את המשתמש המרוחק מהמערכת</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>נעל את המחשב המרוחק</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>העבר את המחשב המרוחק למצב שינה</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>העבר את המחשב המרוחק למצב תרדמה</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>כבה את התצוגה המרוחקת</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>הדלק את התצוגה המרוחקת</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>בקרת חשמל - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>להחיל את פעולת החשמל שנבחרה על נמען אחד (%n)?</numerusform>
            <numerusform>להחיל את פעולת החשמל שנבחרה על %n נמענים?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>הגדרות Proxy</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>השתמש בשרת Proxy</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>סוג Proxy:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>שרת Proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>יציאה:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>שרת ה-Proxy דורש סיסמה</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>הרשאה</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>שם משתמש:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>ציין את כתובת שרת ה-Proxy.</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>חלון ראשי</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>תצוגה רגילה</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>תצוגה מתוחה</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>הגדרות...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>שליטה מלאה</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>שלח Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>קבל לוח עריכה מרוחק</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>הגדר לוח עריכה מרוחק</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>שלח את לוח העריכה כהקשות</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>שלח צירופי מקשים למחשב המרוחק</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[שליטה]</translation>
    </message>
    <message>
        <source>[View]</source>
        <translation>[צפייה]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>צגים</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>תפריט</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>מצב תצוגה</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>שלח מקשים</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>שולחן העבודה כולו</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (ראשי)</translation>
    </message>
</context>
<context>
    <name>TRenderFrame</name>
    <message>
        <source>Form</source>
        <translation>טופס</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;החיבור נותק. מתחבר מחדש...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TSimpleUpgradeForm</name>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Dialog</source>
        <translation>תיבת דו-שיח</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>כתובת:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>יציאה:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>אפס</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>השתמש ב-IPv6</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>טביעת האצבע של האישור:</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>עריכת שרת: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>שרת חדש</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>מנהל שרתים</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>סרגל כלים</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>הוסף...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>ערוך...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסר</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>שים לב</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>האם אתה בטוח שברצונך להסיר את &quot;%1&quot; מהרשימה?</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>רשימת פנקסי כתובות</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation>דלג על המסומנים</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>הוסף</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>היכנס</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>אימות</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>שם משתמש:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>שמור סיסמה</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>היכנס באופן אוטומטי</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>שרת</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>בחר שרת:</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>שרתים...</translation>
    </message>
</context>
<context>
    <name>TSyncServerWindows</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>שם משתמש או סיסמה לא חוקיים.</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>שגיאת מפתח ציבורי.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>שגיאה בפנקס הכתובות.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>התראת אבטחה</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>אזהרת אישור. ייתכן שמדובר בפרצת אבטחה.</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>המפתח של השרת אינו תואם למפתח ש-Viewer שמר בהגדרות. משמעות הדבר היא שמנהל השרת שינה את המפתח, או שלמעשה התחברת למחשב אחר שמתחזה לשרת.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>אם ציפית לשינוי זה ואתה סומך על המפתח החדש, לחץ &quot;כן&quot; כדי לעדכן את המטמון של Viewer ולהמשיך בהתחברות.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>אם ברצונך להמשיך בהתחברות מבלי לעדכן את המטמון, לחץ &quot;לא&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>אם ברצונך לוותר לחלוטין על החיבור, לחץ &quot;ביטול&quot;. לחיצה על &quot;ביטול&quot; היא הבחירה היחידה שבטוחה בוודאות.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>לשמור את המפתח החדש?</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>טביעת אצבע SHA-1: %1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>פנקס כתובות חדש זמין</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>פנקס כתובות מסונכרן חדש זמין עבורך בשרת. מה ברצונך לעשות?</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>הצג את רשימת פנקסי הכתובות</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>דלג</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>גרסת השרת אינה נתמכת.</translation>
    </message>
</context>
<context>
    <name>TTerminalForm</name>
    <message>
        <source>%1 - Terminal</source>
        <translation>%1 - מסוף</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>התחל</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>עצור</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתק</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>הדבק</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>בחר הכל</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>הגדל תצוגה</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>הקטן תצוגה</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>אפס מרחק תצוגה</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>הפעלה</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>מעטפת</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>הקשר משתמש</translation>
    </message>
    <message>
        <source>System</source>
        <translation>מערכת</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>המשתמש הנוכחי</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>חשבון מערכת הפעלה…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>היכנס עם שם המשתמש והסיסמה של חשבון במחשב המרוחק</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ערוך</translation>
    </message>
    <message>
        <source>View</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>מסוף</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>שורת הפקודה</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>מעטפת ברירת מחדל</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>חשבון מערכת הפעלה (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>אין משתמש מחובר</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>ההפעלה הופסקה</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>הפעל מחדש</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>לא מחובר</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>מתחבר…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>מחובר</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>ההפעלה פועלת</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>החיבור אבד</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>ההרשאה נכשלה</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>המארח המרוחק אינו מאפשר כניסה עם חשבון מערכת הפעלה.</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>המארח המרוחק אינו תומך במצב מסוף.</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>החיבור נסגר</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>הכניסה נדחתה</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>המחשב המרוחק דחה את הכניסה בתור &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>כניסה עם חשבון מערכת הפעלה</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>בדוק את שם המשתמש והסיסמה, ולאחר מכן היכנס שוב.</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>כניסה עם חשבון מערכת הפעלה</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>הזן את שם המשתמש והסיסמה של חשבון ב-%1.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>שם משתמש:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>הסיסמה נשלחת למארח דרך החיבור המוצפן ואינה נשמרת.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>היכנס</translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation>העתק</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>הדבק</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>בחר הכל</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>הודעת טקסט</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>נמענים</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסר</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>הודעה</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>אל תסגור חלון זה לאחר השליחה</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>הודעת טקסט - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>לשלוח את ההודעה לנמען אחד (%n)?</numerusform>
            <numerusform>לשלוח את ההודעה ל-%n נמענים?</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>לא נותרו נמענים. לסגור את החלון ולבטל את ההודעה?</translation>
    </message>
</context>
</TS>
