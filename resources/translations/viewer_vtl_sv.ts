<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>IP-adress/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>Anslutningstyp</translation>
    </message>
    <message id="xvm.addressbook.col.status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="xvm.addressbook.col.ping">
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message id="xvm.addressbook.col.sort-order">
        <source>Sort order</source>
        <translation>Sorteringsordning</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>Automatisk pålogging</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>Senaste IP</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>Uppdatering krävs</translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message id="xvm.su.state-queued">
        <source>Queued</source>
        <translation>I kö</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>Hoppades över: Agent</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>Hoppades över: redan uppdaterad</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>Loggar på...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>Skickar...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>Väntar på Host... %1 kvar</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>Uppdaterad</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>Inte uppdaterad</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>Inget svar</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>Kan inte ansluta</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>Stoppad</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>anslutningen har tagits bort från adressboken</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>Agents uppdateras genom att en ny fil laddas ned</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>redan %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>ansluter; Host laddar ned paketet medan kommandot körs</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>loggar på för att skicka kommandot</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>autentiseringen misslyckades, kommandot skickades inte</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>Host offline, kommandot skickades inte</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>påloggningen slutfördes inte, kommandot skickades inte</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>anslutningen bröts, kommandot levererades inte</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>kommandot levererades %1, Host installerar</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>kommandot skickades %1, anslutningen bröts (Host installerar troligen)</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>Host är fortfarande online med %1</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>Host gick offline (installerar)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>Host startades om men rapporterar fortfarande %1 efter %2 min: se Host-loggen</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>Host online med %1 efter %2 min, gick aldrig offline: kontrollera behörigheten för fjärruppdatering och internetåtkomsten på Host</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>ingen anslutning på %1 min efter kommandot</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>stoppad av användaren</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>Uppdatera Hosts</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>startad för %1 Host(s), målversion %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>klar: %1 uppdaterade, %2 misslyckades, %3 hoppades över (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>Rapport över Host-uppdatering</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>Målversion: %1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>Startad %1, klar %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>Hosts: %1, uppdaterade: %2, misslyckade: %3, överhoppade: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>Anslutning</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>Sökväg</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>Adress eller ID</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="xvm.su.col-result">
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message id="xvm.su.col-details">
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message id="xvm.su.caption">
        <source>Update Hosts</source>
        <translation>Uppdatera Hosts</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>Välj Hosts</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>Uppdatera Hosts</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>Välj vilka Hosts som ska uppdateras till version %1</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>Välj vilka Hosts som ska uppdateras</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>Visa uppdaterade Hosts</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>Visa Hosts som är offline</translation>
    </message>
    <message id="xvm.su.col-os">
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message id="xvm.su.col-status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="xvm.su.col-note">
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message id="xvm.su.status-online">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="xvm.su.status-offline">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="xvm.su.note-unknown">
        <source>Version unknown</source>
        <translation>Okänd version</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>Inaktuell</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>Uppdaterad</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>Markera alla</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>Markerade: %1 av %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>Kryssa för markerade</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>Kryssa av markerade</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>Välj minst en Host.</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>Det gick inte att kontrollera den aktuella Host-versionen. Kontrollera internetanslutningen och försök igen.</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>Uppdaterar Hosts till version %1</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>%1 av %2 Hosts klara, %3 har gått</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>Varje Host får %1 minuter på sig att bli online igen efter kommandot.</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>Uppdaterad</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>Skickar</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>Väntar på Host</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>I kö</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>Inte uppdaterad</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>Inget svar</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>Kan inte ansluta</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>Hoppades över</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>Uppdateringen fortsätter om du stänger det här fönstret. Öppna det igen via Hantera &gt; Uppdatera Hosts.</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>Uppdateringen är klar</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>Uppdateringen stoppades</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>Uppdateringen till Host-version %1 blev klar %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>Uppdateringen till Host-version %1 stoppades %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>%1 Hosts skickade, %2 överhoppade</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>Kräver åtgärd (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>Överhoppade (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>Uppdaterade (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>Försök igen med misslyckade (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>Markera i adressboken</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>Uppdatera fler Hosts...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>Kopiera rapport</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>Spara som...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>Svarar inte Host? Se &lt;a href=&quot;%1&quot;&gt;hur du åtgärdar en Host som inte startar&lt;/a&gt;.</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>Textfiler (*.txt)|*.txt</translation>
    </message>
</context>
<context>
    <name>ConnectionColumns</name>
    <message>
        <source>Direct</source>
        <translation>Direkt</translation>
    </message>
    <message>
        <source>Internet-ID: %1</source>
        <translation>Internet-ID: %1</translation>
    </message>
    <message>
        <source>Internet-ID: public</source>
        <translation>Internet-ID: offentlig</translation>
    </message>
    <message>
        <source>Logged on</source>
        <translation>Inloggad</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>Offline/Okänd</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Huvudfönster</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Hantera</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Adressböcker</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Anslutningslogg</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>Lägg till anslutning...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>Lägger till en ny anslutning</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Importera anslutningar...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>Importera anslutningar från en fil</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>Exportera anslutningar...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>Exportera anslutningar till en fil</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>Hantera adressböcker...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Egenskaper...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Anslutningsegenskaper</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Ta bort objekt</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>Logga på</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>Uppdatera Hosts...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Logga av</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Full kontroll</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Endast visning</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>Om Vantrel...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>Om Vantrel</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Lägg till mapp</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Strömstyrning</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Textmeddelande</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>Standardegenskaper för anslutningar...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Licensavtal...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Licensavtal</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Sök efter uppdateringar...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>Sök efter en ny version</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Onlinehjälp</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>Återställ panellayout</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Visa navigering</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>Visa anslutningslogg</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>Serverhanterare...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>Serverhanterare</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Alternativ...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>Programalternativ</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Loggar in...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>Användarnamnsåtgärd</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>Skadad adressbok</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>Adressboken &quot;%1&quot; kunde inte läsas in: både filen och dess säkerhetskopia är skadade.

Fil: %2

Lägg den åt sidan för att lämna filen som den är: adressboken förblir tom och sparas inte förrän filen kan läsas igen. Eller ersätt den med en tom adressbok: den skadade filen behålls bredvid under ett annat namn.</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>Lägg åt sidan</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>Ersätt med en tom adressbok</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>Den skadade filen för adressboken &quot;%1&quot; kunde inte flyttas åt sidan. Ingenting ändrades.</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>Adressboksfiler (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>Exportera anslutningar</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>Det gick inte att exportera anslutningarna till den valda filen.</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>Importera anslutningar</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>Den valda filen är inte en giltig adressbok.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Fel i adressboken.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Återställ inställningar</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>Testtext</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>Loggar in på %1</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Bekräfta borttagning</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>Vill du verkligen ta bort de markerade objekten?</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>Åtgärden kan inte utföras. Åtkomst nekad.</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>Synkroniseringsservern är inte nåbar eller offline, eller så nekades åtkomst.</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>Bekräfta omstart</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>Starta om programmet för att återställa panellayouten. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>Importen är klar: %1 och %2 har lagts till.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n anslutning</numerusform>
            <numerusform>%n anslutningar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n mapp</numerusform>
            <numerusform>%n mappar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>Fel i adressboken.</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>Åtgärden kan inte utföras. Synkroniseringsservern är inte nåbar eller offline.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Åtkomst nekad.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Visa inte det här meddelandet igen</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Mer information</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>En ny version finns tillgänglig. Vill du öppna nedladdningssidan?</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>Det gick inte att söka efter en ny version.</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>Ett okänt fel uppstod vid sökning efter uppdateringar.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Du har den senaste versionen.</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>Ingen webbläsare kunde startas. Den nya versionen finns på %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Upphovsrätt</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. Med ensamrätt.</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Licensavtal...</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotek</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Webbplats: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>Version: %1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>Qt:s OpenSSL-byggversion: %1</translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation>Qt:s OpenSSL-version: %1</translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation>Extern OpenSSL-version: %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>Lägg till ny adressbok</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>Typ av adressbok</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>Fjärr (synkroniserad)</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>Adressbokens behållare</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>Skapa ny adressboksfil</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>Öppna befintlig adressboksfil</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>Tillgängliga adressböcker</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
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
        <translation>Redigera adressbok</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>Adressbokens namn</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bläddra...</translation>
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
        <translation>Hantera adressböcker</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>Lägg till ny adressbok...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>Lägg till ny adressbok</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>Redigera adressbok...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>Redigera adressbok</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>Ta bort adressbok...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>Ta bort adressbok</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>Flytta upp...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytta upp</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>Flytta ned...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytta ned</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>Det finns redan en adressbok med samma sökväg.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Vill du verkligen ta bort &quot;%1&quot; från listan?</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>moln</translation>
    </message>
    <message>
        <source>local</source>
        <translation>lokal</translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation>(filen hittades inte) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>Filen för den här adressboken är skadad och lästes inte in. Den har lagts åt sidan oförändrad: adressboken förblir tom och sparas inte förrän filen kan läsas igen.

Fil: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>Fjärr-Host har inte stöd för terminalläget.</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>Autentiseringsformulär</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>Initierar anslutningen...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Åtkomst beviljad</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>Ange dina inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>Validerar certifikatet...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>Autentiseringen avbröts av användaren</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>Väntar på att fjärranvändaren ska godkänna anslutningen...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>Väntar på fjärr-Host...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>Autentisering med anpassad serversäkerhet...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Autentiserar...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Fel lösenord</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>Inget lösenord har angetts på fjärrsidan</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>Fel engångslösenord</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>Anslutningen avvisades av fjärranvändaren</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>Ett autentiseringsfel i Windows-säkerhet uppstod</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Åtkomst nekad</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>Ogiltiga användaruppgifter</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>Det går inte att komma åt Host med den aktuella säkerhetskontexten. Ange giltiga inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>Inloggning på servern krävs</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>Inget svar från servern</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>Autentiseringsfel i anpassad serversäkerhet</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>Ett okänt fel uppstod!</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>Den här autentiseringsmetoden är inte aktiverad i fjärr-Hosts inställningar</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>Anslutningen avvisades på grund av tidsgräns</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Förbereder...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>Autentisering %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>Minst en autentiseringsmetod måste vara aktiverad på fjärr-Host.</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>Hostens nyckel stämmer inte med den som Viewer har cachelagrat i inställningarna. Det betyder antingen att Hostens administratör har ändrat nyckeln, eller att du faktiskt har anslutit till en annan dator som utger sig för att vara Host.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Om du väntade dig den här ändringen och litar på den nya nyckeln klickar du på &quot;Ja&quot; för att uppdatera Viewers cache och fortsätta ansluta.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Om du vill fortsätta ansluta utan att uppdatera cachen klickar du på &quot;Nej&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Om du vill avbryta anslutningen helt klickar du på &quot;Avbryt&quot;. &quot;Avbryt&quot; är det ENDA garanterat säkra valet.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Vill du spara den nya nyckeln?</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Det gick inte att ansluta.</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>Det gick inte att initiera autentiseringsprocessen.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Säkerhetsvarning</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Certifikatvarning. Möjligt säkerhetsintrång.</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 Återstående försök: %2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>Förbereder %n fil som kopierats på fjärrdatorn...</numerusform>
            <numerusform>Förbereder %n filer som kopierats på fjärrdatorn...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>Tar emot %n fil som kopierats på fjärrdatorn: %1 av %2</numerusform>
            <numerusform>Tar emot %n filer som kopierats på fjärrdatorn: %1 av %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>de upptar %1, och här finns bara %2 ledigt diskutrymme.</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>de upptar %1, mer än de %2 som kan tas emot på en gång.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>&quot;%1&quot; kunde inte tas emot (%2).</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>fjärrdatorn listade inte mappen &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>de är fler än %1 filer och mappar.</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>deras mappar är kapslade mer än %1 nivåer djupt.</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>inget av deras namn kan användas här.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>namnet &quot;%1&quot; kan inte användas här.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>&quot;%1&quot; kan inte skapas här (%2).</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>deras mapp kan inte skapas här (%1).</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>de togs inte emot.</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>Filerna som kopierats på fjärrdatorn kan inte klistras in här: %1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>Adressboken %1 kunde inte läsas in från filen %2. Ändringar i den skulle inte kunna sparas, så de avvisas tills den skadade filen har ersatts.</translation>
    </message>
    <message>
        <source>%1 - Copy</source>
        <translation>%1 - Kopia</translation>
    </message>
</context>
<context>
    <name>TConnectionPropertiesForm</name>
    <message>
        <source>Name of connection:</source>
        <translation>Anslutningens namn:</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Direktanslutning</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>IP-adress eller DNS-namn:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Internet-ID-anslutning</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Internet-ID Server:</source>
        <translation>Internet-ID-server:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändra...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>Säkerhet med enkelt lösenord</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Spara lösenord</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>Vantrel-säkerhet</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Användare:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>Autentiseringsmetod:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Enkelt lösenord</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>Windows-säkerhet</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Anpassad serversäkerhet</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Ytterligare</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>Automatisk pålogging (endast direktanslutningar och anslutningar via anpassad server)</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>Kontrollera onlinestatus för direktanslutningar</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>Hostens port:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Använd IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxyserver:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Proxyinställningar...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Visningsläge</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Utsträckt</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>Utsträckt helskärm</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>Avancerad mussrullning</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Behåll proportioner</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>Nästa generations codec</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Balanserad</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>Klassisk codec</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>Färgformat:</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24 bitar (16 777 215 färger)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16 bitar (65 535 färger)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8 bitar (256 färger)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4 bitar (16 färger)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>1 bit (2 färger)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>Aktivera FPS-gräns</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>Släck Hostens skärm</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>Lås Hostens mus och tangentbord</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>Inaktivera Aero (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>Ta bort skrivbordsbakgrund</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>Fånga fönster med alfablandning</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>Lås arbetsstationen vid frånkoppling</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>Logga av sessionen vid frånkoppling</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>Sorteringsordning:</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>Lokal muspekare</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>Använd fjärrmarkörens form för den lokala markören</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>Visa den lokala markören som en punkt</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>Använd standardmarkör</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>Återgivning av fjärrdatorns markör</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>Läget Endast visning är aktivt</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Alltid</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>Tangentbordets inmatningsmodell</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>Inmatning med scankoder (standard)</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>Unicode-inmatning</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>Använd som standard för nya anslutningar</translation>
    </message>
    <message>
        <source> General</source>
        <translation> Allmänt</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> Säkerhet</translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation> Autentisering</translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation> Internet-ID</translation>
    </message>
    <message>
        <source> Network</source>
        <translation> Nätverk</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> Läge för fjärrskärm</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> Codec</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> Ytterligare egenskaper</translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> Markör</translation>
    </message>
    <message>
        <source> Keyboard</source>
        <translation> Tangentbord</translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation>Inte ändrad</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>Bekräfta återställning</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>Vill du verkligen återställa standardparametrarna?</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>Standardegenskaper för anslutningar</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>Egenskaper: markerade anslutningar - %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>Egenskaper: %1</translation>
    </message>
    <message>
        <source>Internet-ID Server: %1</source>
        <translation>Internet-ID-server: %1</translation>
    </message>
</context>
<context>
    <name>TEventLogView</name>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Visa loggmappen</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>Laddar ned filer</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>Laddar upp filer</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>Tar bort filer</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Det gick inte att upprätta anslutningen för filöverföring.</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>Tar bort: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 av %2 (%3%)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Från: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Till: %1</translation>
    </message>
    <message>
        <source>Speed: %1/s</source>
        <translation>Hastighet: %1/s</translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation>   —   %1 av %2</translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation>Filöverföringen avslutades med fel.</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>Kopierar filer</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Från:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Till:</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>Aktuell fil:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totalt:</translation>
    </message>
    <message>
        <source>Speed: -</source>
        <translation>Hastighet: -</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>TFtpCreateBookmarkForm</name>
    <message>
        <source>Add bookmark</source>
        <translation>Lägg till bokmärke</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Sökväg:</translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation>Ansluter…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>Fjärrdatorn svarar inte</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Anslutningen bröts</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Filöverföring</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Den här datorn</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1-fil</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>Filmapp</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>Det går inte att öppna mappen:
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Det gick inte att upprätta anslutningen för filöverföring.</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>Fjärrdatorn svarade inte.</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>Fjärrdatorn skickade en mapplista som inte kunde läsas.</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>Fjärrdatorn nekade åtkomst till mappen:
%1

På en Mac tillåter du Host eller Agent att komma åt filer: klicka på dess ikon i menyraden och välj System access.</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation>Gemensamt skrivbord</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>Programdata</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>Öppna först en källmapp och en målmapp.</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>Öppna en mapp först.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Mappnamn:</translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation>Det gick inte att skapa mappen.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>Vill du ta bort %n markerat objekt?</numerusform>
            <numerusform>Vill du ta bort %n markerade objekt?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>Det gick inte att byta namn.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>Kör som aktuell användare</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>Kom åt fjärrfilsystemet med den inloggade användarens konto</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>Kör som system</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>Kom åt fjärrfilsystemet med kontot SYSTEM</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>Lägg till aktuell mapp...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>Hantera bokmärken...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>Lokal dator</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>Fjärrdator</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>Gå till roten (Den här datorn)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 Uppdatera</translation>
    </message>
    <message>
        <source>F4 Edit</source>
        <translation>F4 Redigera</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5 Copy</source>
        <translation>F5 Kopiera</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6 Move</source>
        <translation>F6 Flytta</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7 NewFolder</source>
        <translation>F7 Ny mapp</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8 Delete</source>
        <translation>F8 Ta bort</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Läge</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Bokmärken</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <extracomment>%n counts the files, %1 is their total size (&quot;3.5 MB&quot;)</extracomment>
        <translation>
            <numerusform>%n fil, %1</numerusform>
            <numerusform>%n filer, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n, %1</source>
        <translation>
            <numerusform>Markerade: %n, %1</numerusform>
            <numerusform>Markerade: %n, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>Inte kopierad, eftersom målet är själva objektet eller ligger inuti det:
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>Filen är för stor för att redigeras (%1).
Storleksgränsen för redigering är %2.</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>Filen kan inte redigeras: namnet är inte ett vanligt filnamn.</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>Anslutningen till fjärrdatorn bröts.</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>De här redigerade filerna har ändringar som fjärrdatorn inte har ännu:
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>De här kopieringarna pågår fortfarande:
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>Vill du låta dem slutföras innan fönstret stängs? Med &quot;Nej&quot; stoppas de.</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>Vill du ladda upp ändringarna innan fönstret stängs? Med &quot;Nej&quot; finns de bara kvar i de redigerade kopiorna.</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>Vill du ladda upp ändringarna och låta kopieringarna slutföras innan fönstret stängs? Med &quot;Nej&quot; finns ändringarna bara kvar i de redigerade kopiorna, och kopieringarna stoppas.</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>Hela filsystemet (&quot;/&quot;) kopieras inte.</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>Inte kopierade, eftersom de varken är filer eller mappar:
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>Inget program är associerat med &quot;%1&quot;: den kan inte öppnas.</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>Inget program är associerat med &quot;%1&quot;: den kan inte öppnas.
Kopian finns i %2; ändringar som sparas där laddas upp när det här fönstret blir aktivt igen.</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>Ändringarna i %1 laddades inte upp: filen på fjärrdatorn behåller sitt gamla innehåll.
Din redigerade kopia finns i %2.</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Namnet kan inte användas: ett namn får inte vara &quot;.&quot; eller &quot;..&quot; och får inte innehålla &quot;/&quot;, &quot;\&quot; eller ett NUL-tecken.</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>Varken en fil eller en mapp, utelämnad: %1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>Det gick inte att kopiera länken %1: %2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Det gick inte att skapa mappen %1</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>Det gick inte att läsa mappen %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Det gick inte att läsa %1</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>Det gick inte att skriva %1</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>Inte kopierad, eftersom målet är själva objektet eller ligger inuti det: %1</translation>
    </message>
</context>
<context>
    <name>TFtpManageBookmarksForm</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>Hantera bokmärken</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
</context>
<context>
    <name>TInternetIdSettingsForm</name>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Välj Internet-ID-server</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>Använd standardserver</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Använd IPv6</translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation>Anpassad server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>PIN-kod:</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Licensavtal</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Spara lösenord</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Spara lösenord</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>Det gick inte att skapa mappen.</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>Host skickade ett objekt som varken är en fil eller en mapp: %1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>Fil/katalog borttagen: %1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>Fil/katalog hittades inte: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>Fil/katalog togs inte bort: %1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>Host svarade med ett okänt fel %1: %2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>Host angav en sökväg utanför markeringen, hoppades över: %1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>Katalog skapad: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>Det gick inte att skapa katalogen: %1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>Laddar ned fil %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>Filen &quot;%1&quot; finns redan. Vill du ersätta den?</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Hoppades över: %1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>Filen kommer att skrivas över: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>Det gick inte att skapa filen: %1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>Det gick inte att ersätta filen: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>Det gick inte att skriva filen: %1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Nedladdningen är klar</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Det gick inte att öppna filen: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>Oväntat svar %1 från Host</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>För många poster eller mappnivåer under %1 (högst %2 poster och %3 nivåer)</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>Markeringen innehåller ett objekt som varken är en fil eller en mapp: %1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>Laddar upp fil %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>Katalogen hittades inte: %1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>Uppladdningen är klar</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>Länk till en mapp hoppades över: %1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Det gick inte att läsa filen: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Ersätt alla</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hoppa över</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Hoppa över alla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>TNewConnectionForm</name>
    <message>
        <source>New connection</source>
        <translation>Ny anslutning</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>Anslutningens namn:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP-adress, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; eller DNS-namn:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancerat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>TOTPRequestForm</name>
    <message>
        <source>Enter one time password</source>
        <translation>Ange engångslösenordet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Programuppdatering</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Sök efter uppdateringar:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagligen</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Varje vecka</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Varje månad</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>Senaste sökning:</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>Nästa sökning:</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>Sök efter uppdateringar nu!</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>Inbyggda aviseringar</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>Inaktivera automatisk hämtning av aviseringar</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>Hämta alla aviseringar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Gränssnittsspråk:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>Gränssnittstema:</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Anslutningslogg</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>Felloggning</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>Spara på disk</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Visa loggmappen</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>Säkerhetskopiera adressbok</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Katalog för säkerhetskopior</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bläddra...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>Visa mappen med säkerhetskopior</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> Uppdatering</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Gränssnitt</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Säkerhetskopiering</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ljust</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mörkt</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Språkändringen börjar gälla när programmet har startats om.</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>Strömstyrning</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Mottagare</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation>Starta om fjärrdatorn</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Starta om i felsäkert läge</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>Stäng av fjärrdatorn</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>Logga av fjärranvändaren</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>Lås fjärrdatorn</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>Försätt fjärrdatorn i strömsparläge</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>Försätt fjärrdatorn i viloläge</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>Stäng av fjärrskärmen</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>Slå på fjärrskärmen</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>Strömstyrning - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>Vill du tillämpa den valda strömåtgärden på %n mottagare?</numerusform>
            <numerusform>Vill du tillämpa den valda strömåtgärden på %n mottagare?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxyinställningar</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Använd proxyserver</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Proxytyp:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxyserver:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Proxyservern kräver lösenord</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Auktorisering</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Ange proxyserverns adress.</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>Huvudfönster</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>Normal visning</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>Utsträckt visning</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Full kontroll</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Skicka Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>Hämta fjärrurklipp</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>Ställ in fjärrurklipp</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>Skicka urklipp som tangenttryckningar</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>Skicka tangentkombinationer till fjärrdatorn</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[Kontroll]</translation>
    </message>
    <message>
        <source>[View]</source>
        <translation>[Visning]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Bildskärmar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Visningsläge</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>Skicka tangenter</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>Hela skrivbordet</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (primär)</translation>
    </message>
</context>
<context>
    <name>TRenderFrame</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Anslutningen avbröts. Återansluter...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TSimpleUpgradeForm</name>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adress:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Använd IPv6</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>Certifikatets fingeravtryck:</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Redigera server: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Ny server</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Serverhanterare</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Lägg till...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Redigera...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Vill du verkligen ta bort &quot;%1&quot; från listan?</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>Lista över adressböcker</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation>Hoppa över markerade</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autentisering</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Spara lösenord</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>Logga in automatiskt</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>Välj server:</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Servrar...</translation>
    </message>
</context>
<context>
    <name>TSyncServerWindows</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>Ogiltigt användarnamn eller lösenord.</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>Fel med offentlig nyckel.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Fel i adressboken.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Säkerhetsvarning</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Certifikatvarning. Möjligt säkerhetsintrång.</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>Serverns nyckel stämmer inte med den som Viewer har cachelagrat i inställningarna. Det betyder antingen att serverns administratör har ändrat nyckeln, eller att du faktiskt har anslutit till en annan dator som utger sig för att vara servern.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Om du väntade dig den här ändringen och litar på den nya nyckeln klickar du på &quot;Ja&quot; för att uppdatera Viewers cache och fortsätta ansluta.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Om du vill fortsätta ansluta utan att uppdatera cachen klickar du på &quot;Nej&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Om du vill avbryta anslutningen helt klickar du på &quot;Avbryt&quot;. &quot;Avbryt&quot; är det ENDA garanterat säkra valet.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Vill du spara den nya nyckeln?</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>SHA-1-fingeravtryck: %1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>En ny adressbok finns tillgänglig</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>En ny synkroniserad adressbok finns tillgänglig för dig på servern. Vad vill du göra?</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>Visa lista över adressböcker</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hoppa över</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>Serverns version stöds inte.</translation>
    </message>
</context>
<context>
    <name>TTerminalForm</name>
    <message>
        <source>%1 - Terminal</source>
        <translation>%1 - Terminal</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Återställ zoom</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Skal</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>Användarkontext</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>Aktuell användare</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>OS-konto…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>Logga in med användarnamn och lösenord för ett konto på fjärrdatorn</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>Kommandotolken</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>Standardskal</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>OS-konto (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>Ingen användare är inloggad</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>Sessionen har stoppats</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Starta om</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Inte ansluten</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Ansluter…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>Sessionen körs</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Anslutningen bröts</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>Auktoriseringen misslyckades</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>Fjärr-Host tillåter inte inloggning med ett OS-konto.</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>Fjärr-Host har inte stöd för terminalläget.</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Anslutningen stängdes</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>Inloggningen nekades</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>Fjärrdatorn nekade inloggningen som &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Logga in med ett OS-konto</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>Kontrollera användarnamnet och lösenordet och logga sedan in igen.</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Logga in med ett OS-konto</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>Ange användarnamn och lösenord för ett konto på %1.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>Lösenordet skickas till Host via den krypterade anslutningen och sparas inte.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Logga in</translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>Textmeddelande</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Mottagare</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>Stäng inte det här fönstret efter sändning</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>Textmeddelande - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>Vill du skicka meddelandet till %n mottagare?</numerusform>
            <numerusform>Vill du skicka meddelandet till %n mottagare?</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>Det finns inga mottagare kvar. Vill du stänga fönstret och ta bort meddelandet?</translation>
    </message>
</context>
</TS>
