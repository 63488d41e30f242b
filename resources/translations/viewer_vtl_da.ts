<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>IP-adresse/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>Forbindelsestype</translation>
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
        <translation>Sorteringsrækkefølge</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>Automatisk logon</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>Seneste IP</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>Opdatering påkrævet</translation>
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
        <translation>I kø</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>Sprunget over: Agent</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>Sprunget over: allerede opdateret</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>Logger på...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>Sender...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>Venter på Host... %1 tilbage</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>Opdateret</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>Ikke opdateret</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>Intet svar</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>Kan ikke oprette forbindelse</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>forbindelsen er fjernet fra adressebogen</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>Agents opdateres ved at hente en ny fil</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>allerede %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>opretter forbindelse; Host henter pakken, mens kommandoen kører</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>logger på for at sende kommandoen</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>godkendelse mislykkedes, kommandoen blev ikke sendt</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>Host offline, kommandoen blev ikke sendt</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>logon blev ikke fuldført, kommandoen blev ikke sendt</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>forbindelsen blev afbrudt, kommandoen blev ikke leveret</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>kommandoen blev leveret kl. %1, Host installerer</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>kommandoen blev sendt kl. %1, forbindelsen blev afbrudt (Host installerer sandsynligvis)</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>Host er stadig online med %1</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>Host gik offline (installerer)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>Host er genstartet, men rapporterer stadig %1 efter %2 min.: se Host-loggen</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>Host online med %1 efter %2 min., gik aldrig offline: kontrollér tilladelsen til fjernopdatering og internetadgangen på Host</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>ingen forbindelse i %1 min. efter kommandoen</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>stoppet af brugeren</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>Opdater Hosts</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>startet for %1 Host(s), målversion %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>færdig: %1 opdateret, %2 mislykkedes, %3 sprunget over (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>Rapport over Host-opdatering</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>Målversion: %1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>Startet %1, færdig %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>Hosts: %1, opdateret: %2, mislykkedes: %3, sprunget over: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>Forbindelse</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>Sti</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>Adresse eller ID</translation>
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
        <translation>Opdater Hosts</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>Vælg Hosts</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>Opdater Hosts</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>Vælg de Hosts, der skal opdateres til version %1</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>Vælg de Hosts, der skal opdateres</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>Vis opdaterede Hosts</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>Vis Hosts, der er offline</translation>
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
        <translation>Bemærkning</translation>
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
        <translation>Ukendt version</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>Forældet</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>Opdateret</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>Markér alle</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>Fjern markering af alle</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>Markeret: %1 af %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>Afkryds markerede</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>Fjern afkrydsning af markerede</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>Opdater</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>Vælg mindst én Host.</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>Den aktuelle Host-version kunne ikke kontrolleres. Kontrollér internetforbindelsen, og prøv igen.</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>Opdaterer Hosts til version %1</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>%1 af %2 Hosts færdige, %3 forløbet</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>Hver Host får %1 minutter til at komme online igen efter kommandoen.</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>Opdateret</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>Sender</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>Venter på Host</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>Mislykkedes</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>I kø</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>Ikke opdateret</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>Intet svar</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>Kan ikke oprette forbindelse</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>Sprunget over</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>Opdateringen fortsætter, hvis du lukker dette vindue. Åbn det igen fra Administrer &gt; Opdater Hosts.</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>Opdateringen er færdig</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>Opdateringen er stoppet</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>Opdatering til Host-version %1 blev færdig kl. %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>Opdatering til Host-version %1 blev stoppet kl. %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>%1 Hosts sendt, %2 sprunget over</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>Kræver opmærksomhed (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>Sprunget over (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>Opdateret (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>Prøv mislykkede igen (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>Markér i adressebogen</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>Opdater flere Hosts...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>Kopiér rapport</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>Gem som...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>Svarer Host ikke? Se &lt;a href=&quot;%1&quot;&gt;hvordan du løser problemet med en Host, der ikke starter&lt;/a&gt;.</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>Tekstfiler (*.txt)|*.txt</translation>
    </message>
</context>
<context>
    <name>ConnectionColumns</name>
    <message>
        <source>Direct</source>
        <translation>Direkte</translation>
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
        <translation>Logget på</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>Offline/ukendt</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Hovedvindue</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Administrer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Værktøjslinje</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Adressebøger</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Forbindelseslog</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>Tilføj forbindelse...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>Tilføjer en ny forbindelse</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Importér forbindelser...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>Importér forbindelser fra en fil</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>Eksportér forbindelser...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>Eksportér forbindelser til en fil</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>Administration af adressebøger...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Egenskaber...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Forbindelsesegenskaber</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Slet element</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>Log på</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>Opdater Hosts...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Log af</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Fuld kontrol</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Kun visning</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Filoverførsel</translation>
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
        <translation>Tilføj mappe</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Strømstyring</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Tekstbesked</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>Standardegenskaber for forbindelser...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Licensaftale...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Licensaftale</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Søg efter opdateringer...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>Søg efter en ny version</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Onlinehjælp</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>Nulstil panellayout</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Vis navigation</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>Vis forbindelseslog</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>Serveradministration...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>Serveradministration</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Indstillinger...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>Programindstillinger</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Log ind</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Log ud</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Logger ind...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>Handling for brugernavn</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>Beskadiget adressebog</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>Adressebogen &quot;%1&quot; kunne ikke indlæses: både filen og sikkerhedskopien af den er beskadiget.

Fil: %2

Læg den til side for at lade filen være, som den er: adressebogen forbliver tom og gemmes ikke, før filen kan læses igen. Eller erstat den med en tom adressebog: den beskadigede fil bevares ved siden af under et andet navn.</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>Læg til side</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>Erstat med en tom adressebog</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>Den beskadigede fil for adressebogen &quot;%1&quot; kunne ikke lægges til side. Intet blev ændret.</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>Adressebogsfiler (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Ny mappe</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>Eksportér forbindelser</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>Forbindelserne kunne ikke eksporteres til den valgte fil.</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>Importér forbindelser</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>Den valgte fil er ikke en gyldig adressebog.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Fejl i adressebogen.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Nulstil indstillinger</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>Testtekst</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>Logger ind på %1</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Bekræft sletning</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>Er du sikker på, at du vil slette de markerede elementer?</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>Handlingen kan ikke udføres. Adgang nægtet.</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>Synkroniseringsserveren er utilgængelig eller offline, eller adgangen blev nægtet.</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>Bekræft genstart</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>Genstart programmet for at nulstille panellayoutet. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>Import fuldført: %1 og %2 tilføjet.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n forbindelse</numerusform>
            <numerusform>%n forbindelser</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n mappe</numerusform>
            <numerusform>%n mapper</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>Fejl i adressebogen.</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>Handlingen kan ikke udføres. Synkroniseringsserveren er utilgængelig eller offline.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Adgang nægtet.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Oplysninger</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Vis ikke denne meddelelse igen</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Flere oplysninger</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>Der er en ny version tilgængelig. Vil du åbne downloadsiden?</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>Der kunne ikke søges efter en ny version.</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>Der opstod en ukendt fejl under søgning efter opdateringer.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Du har den nyeste version.</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>Der kunne ikke startes en webbrowser. Den nye version tilbydes på %1</translation>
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
        <translation>Ophavsret</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. Alle rettigheder forbeholdes.</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Licensaftale...</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Biblioteker</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Websted: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>Version: %1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>OpenSSL-version, Qt er bygget med: %1</translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation>OpenSSL-version brugt af Qt: %1</translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation>Ekstern OpenSSL-version: %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>Tilføj ny adressebog</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>Adressebogstype</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>Ekstern (synkroniseret)</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>Adressebogens container</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>Opret ny adressebogsfil</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>Åbn eksisterende adressebogsfil</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>Tilgængelige adressebøger</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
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
        <translation>Rediger adressebog</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>Adressebogens navn</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gennemse...</translation>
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
        <translation>Administration af adressebøger</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sti</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Værktøjer</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>Tilføj ny adressebog...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>Tilføj ny adressebog</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>Rediger adressebog...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>Rediger adressebog</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>Slet adressebog...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>Slet adressebog</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>Flyt op...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>Flyt ned...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flyt ned</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>Der findes allerede en adressebog med samme sti.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Bemærk</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Er du sikker på, at du vil fjerne &quot;%1&quot; fra listen?</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>sky</translation>
    </message>
    <message>
        <source>local</source>
        <translation>lokal</translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation>(filen blev ikke fundet) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>Filen for denne adressebog er beskadiget og blev ikke indlæst. Den er lagt til side uændret: adressebogen forbliver tom og gemmes ikke, før filen kan læses igen.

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
        <translation>Fjern-Host understøtter ikke terminaltilstand.</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>Godkendelsesformular</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>Initialiserer forbindelsen...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Adgang givet</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>Angiv dine adgangsoplysninger</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>Validerer certifikatet...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>Godkendelsen blev afbrudt af brugeren</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>Venter på, at fjernbrugeren accepterer forbindelsen...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>Venter på fjern-Host...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>Godkendelse med brugerdefineret serversikkerhed...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Godkender...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Forkert adgangskode</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>Der er ikke angivet en adgangskode på fjernsiden</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>Forkert engangsadgangskode</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>Forbindelsen blev afvist af fjernbrugeren</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>Der opstod en godkendelsesfejl i Windows-sikkerhed</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Adgang nægtet</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>Ugyldige brugeroplysninger</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>Der er ikke adgang til Host med den aktuelle sikkerhedskontekst. Angiv gyldige legitimationsoplysninger</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>Logon på serveren er påkrævet</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>Intet svar fra serveren</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>Godkendelsesfejl i brugerdefineret serversikkerhed</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>Der opstod en ukendt fejl!</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>Denne godkendelsesmetode er ikke aktiveret i indstillingerne for fjern-Host</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>Forbindelsen blev afvist på grund af timeout</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Forbereder...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>Godkendelse %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>Mindst én godkendelsesmetode skal være aktiveret på fjern-Host.</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>Hostens nøgle svarer ikke til den, som Viewer har gemt i cachen i indstillingerne. Det betyder enten, at Hostens administrator har ændret nøglen, eller at du faktisk har oprettet forbindelse til en anden computer, der udgiver sig for at være Host.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Hvis du forventede denne ændring og har tillid til den nye nøgle, skal du klikke på &quot;Ja&quot; for at opdatere Viewers cache og fortsætte med at oprette forbindelse.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Hvis du vil fortsætte med at oprette forbindelse uden at opdatere cachen, skal du klikke på &quot;Nej&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Hvis du vil opgive forbindelsen helt, skal du klikke på &quot;Annuller&quot;. &quot;Annuller&quot; er det ENESTE garanteret sikre valg.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Vil du gemme den nye nøgle?</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Der kunne ikke oprettes forbindelse.</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>Godkendelsesprocessen kunne ikke initialiseres.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Sikkerhedsadvarsel</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Certifikatadvarsel. Muligt sikkerhedsbrud.</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 Resterende forsøg: %2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>Forbereder %n fil kopieret på fjerncomputeren...</numerusform>
            <numerusform>Forbereder %n filer kopieret på fjerncomputeren...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>Modtager %n fil kopieret på fjerncomputeren: %1 af %2</numerusform>
            <numerusform>Modtager %n filer kopieret på fjerncomputeren: %1 af %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>de fylder %1, og der er kun %2 ledig diskplads her.</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>de fylder %1, mere end de %2, der kan modtages på én gang.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>&quot;%1&quot; kunne ikke modtages (%2).</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>fjerncomputeren viste ikke indholdet af mappen &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>de er flere end %1 filer og mapper.</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>deres mapper er indlejret mere end %1 niveauer dybt.</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>ingen af deres navne kan bruges her.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>navnet &quot;%1&quot; kan ikke bruges her.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>&quot;%1&quot; kan ikke oprettes her (%2).</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>deres mappe kan ikke oprettes her (%1).</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>de blev ikke modtaget.</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>Filerne kopieret på fjerncomputeren kan ikke indsættes her: %1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>Adressebogen %1 kunne ikke indlæses fra filen %2. Ændringer i den kan ikke gemmes, så de afvises, indtil den beskadigede fil er erstattet.</translation>
    </message>
    <message>
        <source>%1 - Copy</source>
        <translation>%1 - Kopi</translation>
    </message>
</context>
<context>
    <name>TConnectionPropertiesForm</name>
    <message>
        <source>Name of connection:</source>
        <translation>Forbindelsens navn:</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Direkte forbindelse</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>IP-adresse eller DNS-navn:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Internet-ID-forbindelse</translation>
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
        <translation>Skift...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>Sikkerhed med enkelt adgangskode</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Gem adgangskode</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>Vantrel-sikkerhed</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Bruger:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>Godkendelsesmetode:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Enkelt adgangskode</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>Windows-sikkerhed</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Brugerdefineret serversikkerhed</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Yderligere</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>Automatisk logon (kun direkte forbindelser og forbindelser via brugerdefineret server)</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>Kontrollér onlinestatus for direkte forbindelser</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>Hostens port:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Brug IPv6</translation>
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
        <translation>Proxyindstillinger...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Visningstilstand</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strakt</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Fuld skærm</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>Strakt fuld skærm</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>Avanceret rulning med mus</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Bevar proportioner</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>Næste generations codec</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Balanceret</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighed</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>Klassisk codec</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>Farveformat:</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24 bit (16 777 215 farver)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16 bit (65 535 farver)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8 bit (256 farver)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4 bit (16 farver)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>1 bit (2 farver)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>Aktivér FPS-grænse</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>Gør Hostens skærm sort</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>Lås Hostens mus og tastatur</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>Deaktiver Aero (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>Fjern skrivebordsbaggrund</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>Optag vinduer med alfablanding</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>Lås arbejdsstationen ved afbrydelse</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>Log sessionen af ved afbrydelse</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>Sorteringsrækkefølge:</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>Lokal musemarkør</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>Anvend fjernmarkørens form på den lokale markør</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>Vis den lokale markør som et punkt</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>Brug standardmarkør</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>Gengivelse af fjerncomputerens markør</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>Tilstanden Kun visning er aktiv</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Altid</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>Tastaturets inputmodel</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>Input med scankoder (standard)</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>Unicode-input</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>Angiv som standard for nye forbindelser</translation>
    </message>
    <message>
        <source> General</source>
        <translation> Generelt</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> Sikkerhed</translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation> Godkendelse</translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation> Internet-ID</translation>
    </message>
    <message>
        <source> Network</source>
        <translation> Netværk</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> Tilstand for fjernskærm</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> Codec</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> Yderligere egenskaber</translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> Markør</translation>
    </message>
    <message>
        <source> Keyboard</source>
        <translation> Tastatur</translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation>Ikke ændret</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>Bekræft gendannelse</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>Er du sikker på, at du vil gendanne standardparametrene?</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>Standardegenskaber for forbindelser</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>Egenskaber: markerede forbindelser - %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>Egenskaber: %1</translation>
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
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Vis logmappen</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>Henter filer</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>Uploader filer</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>Sletter filer</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Forbindelsen til filoverførsel kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>Sletter: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 af %2 (%3%)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Fra: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Til: %1</translation>
    </message>
    <message>
        <source>Speed: %1/s</source>
        <translation>Hastighed: %1/s</translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation>   —   %1 af %2</translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation>Filoverførslen blev afsluttet med fejl.</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>Kopierer filer</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Fra:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Til:</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>Aktuel fil:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>I alt:</translation>
    </message>
    <message>
        <source>Speed: -</source>
        <translation>Hastighed: -</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>TFtpCreateBookmarkForm</name>
    <message>
        <source>Add bookmark</source>
        <translation>Tilføj bogmærke</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Sti:</translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation>Opretter forbindelse…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Forbundet</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>Fjerncomputeren svarer ikke</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Forbindelsen blev afbrudt</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Filoverførsel</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Ændret</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Denne computer</translation>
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
        <translation>Filmappe</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drev</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>Mappen kan ikke åbnes:
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Forbindelsen til filoverførsel kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>Fjerncomputeren svarede ikke.</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>Fjerncomputeren sendte en mappeliste, der ikke kunne læses.</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>Fjerncomputeren nægtede adgang til mappen:
%1

På en Mac skal du give Host eller Agent adgang til filer: klik på ikonet i menulinjen, og vælg System access.</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenter</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivebord</translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation>Fælles skrivebord</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>Programdata</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>Åbn først en kildemappe og en destinationsmappe.</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>Åbn først en mappe.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Ny mappe</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Mappenavn:</translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation>Mappen kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>Vil du slette %n markeret element?</numerusform>
            <numerusform>Vil du slette %n markerede elementer?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>Kunne ikke omdøbe.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flyt</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>Kør som aktuel bruger</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>Få adgang til fjernfilsystemet med den loggede på brugers konto</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>Kør som system</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>Få adgang til fjernfilsystemet med kontoen SYSTEM</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>Tilføj aktuel mappe...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>Administrer bogmærker...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>Lokal computer</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>Fjerncomputer</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Frem</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>Gå til roden (Denne computer)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sti</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 Opdater</translation>
    </message>
    <message>
        <source>F4 Edit</source>
        <translation>F4 Rediger</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5 Copy</source>
        <translation>F5 Kopiér</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6 Move</source>
        <translation>F6 Flyt</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7 NewFolder</source>
        <translation>F7 Ny mappe</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8 Delete</source>
        <translation>F8 Slet</translation>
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
        <translation>Tilstand</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Bogmærker</translation>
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
            <numerusform>Markeret: %n, %1</numerusform>
            <numerusform>Markeret: %n, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>Ikke kopieret, da destinationen er selve elementet eller ligger inden i det:
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>Filen er for stor til at blive redigeret (%1).
Størrelsesgrænsen for redigering er %2.</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>Filen kan ikke redigeres: dens navn er ikke et almindeligt filnavn.</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>Forbindelsen til fjerncomputeren blev afbrudt.</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>Disse redigerede filer har ændringer, som fjerncomputeren endnu ikke har:
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>Disse kopieringer kører stadig:
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>Vil du lade dem blive færdige, før vinduet lukkes? Med &quot;Nej&quot; stoppes de.</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>Vil du uploade ændringerne, før vinduet lukkes? Med &quot;Nej&quot; findes de kun i de redigerede kopier.</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>Vil du uploade ændringerne og lade kopieringerne blive færdige, før vinduet lukkes? Med &quot;Nej&quot; findes ændringerne kun i de redigerede kopier, og kopieringerne stoppes.</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>Hele filsystemet (&quot;/&quot;) kopieres ikke.</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>Ikke kopieret, da de hverken er filer eller mapper:
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>Intet program er tilknyttet &quot;%1&quot;: den kan ikke åbnes.</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>Intet program er tilknyttet &quot;%1&quot;: den kan ikke åbnes.
Kopien ligger i %2; ændringer, der gemmes der, uploades, når dette vindue bliver aktivt igen.</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>Ændringerne i %1 blev ikke uploadet: filen på fjerncomputeren beholder sit gamle indhold.
Din redigerede kopi ligger i %2.</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Dette navn kan ikke bruges: et navn må ikke være &quot;.&quot; eller &quot;..&quot; og må ikke indeholde &quot;/&quot;, &quot;\&quot; eller et NUL-tegn.</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>Hverken en fil eller en mappe, udeladt: %1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>Linket %1 kunne ikke kopieres: %2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Mappen %1 kunne ikke oprettes</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>Mappen %1 kunne ikke læses</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>%1 kunne ikke læses</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>%1 kunne ikke skrives</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>Ikke kopieret, da destinationen er selve elementet eller ligger inden i det: %1</translation>
    </message>
</context>
<context>
    <name>TFtpManageBookmarksForm</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sti</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>Administrer bogmærker</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Op</translation>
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
        <translation>Vælg Internet-ID-server</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>Brug standardserver</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Brug IPv6</translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation>Brugerdefineret server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>PIN-kode:</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Licensaftale</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Gem adgangskode</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Gem adgangskode</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>Mappen kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>Host sendte et element, der hverken er en fil eller en mappe: %1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>Fil/mappe slettet: %1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>Fil/mappe blev ikke fundet: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>Fil/mappe blev ikke slettet: %1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>Host svarede med en ukendt fejl %1: %2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>Host angav en sti uden for markeringen, sprunget over: %1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>Mappe oprettet: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>Mappen kunne ikke oprettes: %1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>Henter fil %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Spørgsmål</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>Filen &quot;%1&quot; findes allerede. Vil du erstatte den?</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Sprunget over: %1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>Filen bliver overskrevet: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>Filen kunne ikke oprettes: %1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>Filen kunne ikke erstattes: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>Filen kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Download fuldført</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Filen kunne ikke åbnes: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>Uventet svar %1 fra Host</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>For mange elementer eller mappeniveauer under %1 (højst %2 elementer og %3 niveauer)</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>Markeringen indeholder et element, der hverken er en fil eller en mappe: %1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>Uploader fil %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>Mappen blev ikke fundet: %1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>Upload fuldført</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>Link til en mappe sprunget over: %1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Filen kunne ikke læses: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstat</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Erstat alle</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Spring over</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Spring alle over</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>TNewConnectionForm</name>
    <message>
        <source>New connection</source>
        <translation>Ny forbindelse</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>Forbindelsens navn:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP-adresse, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; eller DNS-navn:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanceret</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>TOTPRequestForm</name>
    <message>
        <source>Enter one time password</source>
        <translation>Angiv engangsadgangskoden</translation>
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
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Softwareopdatering</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Søg efter opdateringer:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagligt</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ugentligt</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månedligt</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>Seneste søgning:</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>Næste søgning:</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>Søg efter opdateringer nu!</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>Indbyggede notifikationer</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>Deaktiver automatisk hentning af notifikationer</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>Hent alle notifikationer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Brugerfladens sprog:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>Brugerfladens tema:</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Forbindelseslog</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>Fejllogning</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>Gem på disk</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Vis logmappen</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>Sikkerhedskopiér adressebog</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Mappe til sikkerhedskopier</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gennemse...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>Vis mappen med sikkerhedskopier</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> Opdatering</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Brugerflade</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sikkerhedskopiering</translation>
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
        <translation>Lyst</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mørkt</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Sprogændringen træder i kraft, når programmet er genstartet.</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>Strømstyring</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Modtagere</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation>Genstart fjerncomputeren</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Genstart i fejlsikret tilstand</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>Luk fjerncomputeren</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>Log fjernbrugeren af</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>Lås fjerncomputeren</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>Sæt fjerncomputeren i slumretilstand</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>Sæt fjerncomputeren i dvale</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>Sluk fjernskærmen</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>Tænd fjernskærmen</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>Strømstyring - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>Vil du anvende den valgte strømhandling på %n modtager?</numerusform>
            <numerusform>Vil du anvende den valgte strømhandling på %n modtagere?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxyindstillinger</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Brug proxyserver</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Proxytype:</translation>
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
        <translation>Proxyserveren kræver en adgangskode</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisation</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Angiv proxyserverens adresse.</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>Hovedvindue</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>Normal visning</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>Strakt visning</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Indstillinger...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Fuld kontrol</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Send Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>Hent fjernudklipsholder</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>Angiv fjernudklipsholder</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>Send udklipsholder som tastetryk</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>Send tastekombinationer til fjerncomputeren</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[Kontrol]</translation>
    </message>
    <message>
        <source>[View]</source>
        <translation>[Visning]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Skærme</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Visningstilstand</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>Send taster</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>Hele skrivebordet</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (primær)</translation>
    </message>
</context>
<context>
    <name>TRenderFrame</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Forbindelsen blev afbrudt. Opretter forbindelse igen...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TSimpleUpgradeForm</name>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogboks</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Brug IPv6</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>Certifikatets fingeraftryk:</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Rediger server: %1</translation>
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
        <translation>Serveradministration</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Værktøjslinje</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Tilføj...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Rediger...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Bemærk</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Er du sikker på, at du vil fjerne &quot;%1&quot; fra listen?</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>Liste over adressebøger</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation>Spring afkrydsede over</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>Log ind</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Godkendelse</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Gem adgangskode</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>Log automatisk ind</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>Vælg server:</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Servere...</translation>
    </message>
</context>
<context>
    <name>TSyncServerWindows</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>Ugyldigt brugernavn eller ugyldig adgangskode.</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>Fejl i offentlig nøgle.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Fejl i adressebogen.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Sikkerhedsadvarsel</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Certifikatadvarsel. Muligt sikkerhedsbrud.</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>Serverens nøgle svarer ikke til den, som Viewer har gemt i cachen i indstillingerne. Det betyder enten, at serverens administrator har ændret nøglen, eller at du faktisk har oprettet forbindelse til en anden computer, der udgiver sig for at være serveren.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Hvis du forventede denne ændring og har tillid til den nye nøgle, skal du klikke på &quot;Ja&quot; for at opdatere Viewers cache og fortsætte med at oprette forbindelse.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Hvis du vil fortsætte med at oprette forbindelse uden at opdatere cachen, skal du klikke på &quot;Nej&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Hvis du vil opgive forbindelsen helt, skal du klikke på &quot;Annuller&quot;. &quot;Annuller&quot; er det ENESTE garanteret sikre valg.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Vil du gemme den nye nøgle?</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>SHA-1-fingeraftryk: %1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>Der er en ny adressebog tilgængelig</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>Der er en ny synkroniseret adressebog tilgængelig for dig på serveren. Hvad vil du gøre?</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>Vis liste over adressebøger</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Spring over</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>Serverens version understøttes ikke.</translation>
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
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Sæt ind</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alt</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom ind</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom ud</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Nulstil zoom</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>Brugerkontekst</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>Aktuel bruger</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>OS-konto…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>Log ind med brugernavn og adgangskode til en konto på fjerncomputeren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>Kommandoprompt</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>Standardshell</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>OS-konto (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>Ingen bruger er logget på</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>Sessionen er stoppet</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Genstart</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ikke forbundet</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Opretter forbindelse…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Forbundet</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>Sessionen kører</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Forbindelsen blev afbrudt</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>Autorisationen mislykkedes</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>Fjern-Host tillader ikke logon med en OS-konto.</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>Fjern-Host understøtter ikke terminaltilstand.</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Forbindelsen er lukket</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>Logon afvist</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>Fjerncomputeren afviste logon som &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Log ind med en OS-konto</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>Kontrollér brugernavnet og adgangskoden, og log derefter ind igen.</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Log ind med en OS-konto</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>Angiv brugernavn og adgangskode til en konto på %1.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>Adgangskoden sendes til Host via den krypterede forbindelse og gemmes ikke.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Log ind</translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Sæt ind</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alt</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>Tekstbesked</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Modtagere</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Besked</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>Luk ikke dette vindue efter afsendelse</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>Tekstbesked - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>Vil du sende beskeden til %n modtager?</numerusform>
            <numerusform>Vil du sende beskeden til %n modtagere?</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>Der er ingen modtagere tilbage. Vil du lukke vinduet og kassere beskeden?</translation>
    </message>
</context>
</TS>
