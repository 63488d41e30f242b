<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>Tittel</translation>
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
        <translation>Tilkoblingstype</translation>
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
        <translation>Sorteringsrekkefølge</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>Automatisk pålogging</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>Siste IP</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>Bruker</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>Oppdatering kreves</translation>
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
        <translation>Hoppet over: Agent</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>Hoppet over: oppdatert</translation>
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
        <translation>Venter på Host... %1 igjen</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>Oppdatert</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>Ikke oppdatert</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>Ingen svar</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>Kan ikke koble til</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>tilkoblingen er fjernet fra adresseboken</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>Agenter oppdateres ved å laste ned en ny fil</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>allerede %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>kobler til; Host laster ned pakken mens kommandoen kjører</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>logger på for å sende kommandoen</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>autentisering mislyktes, kommandoen ble ikke sendt</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>Host er frakoblet, kommandoen ble ikke sendt</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>påloggingen ble ikke fullført, kommandoen ble ikke sendt</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>tilkoblingen ble brutt, kommandoen ble ikke levert</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>kommandoen ble levert %1, Host installerer</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>kommandoen ble sendt %1, tilkoblingen ble brutt (Host installerer sannsynligvis)</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>Host er fortsatt tilkoblet med %1</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>Host ble frakoblet (installerer)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>Host startet på nytt, men rapporterer fortsatt %1 etter %2 min: se loggen til Host</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>Host er tilkoblet med %1 etter %2 min og ble aldri frakoblet: kontroller tillatelsen for ekstern oppdatering og Internett-tilgangen på Host</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>ingen tilkobling på %1 min etter kommandoen</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>stoppet av bruker</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>Oppdater Host-er</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>startet for %1 Host-er, målversjon %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>fullført: %1 oppdatert, %2 mislyktes, %3 hoppet over (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>Rapport for Host-oppdatering</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>Målversjon: %1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>Startet %1, fullført %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>Host-er: %1, oppdatert: %2, mislyktes: %3, hoppet over: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>Tilkobling</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>Bane</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>Adresse eller ID</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>Versjon</translation>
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
        <translation>Oppdater Host-er</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>Velg Host-er</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>Oppdater Host-er</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>Velg Host-er som skal oppdateres til versjon %1</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>Velg Host-er som skal oppdateres</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>Vis oppdaterte Host-er</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>Vis frakoblede Host-er</translation>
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
        <translation>Merknad</translation>
    </message>
    <message id="xvm.su.status-online">
        <source>Online</source>
        <translation>Tilkoblet</translation>
    </message>
    <message id="xvm.su.status-offline">
        <source>Offline</source>
        <translation>Frakoblet</translation>
    </message>
    <message id="xvm.su.note-unknown">
        <source>Version unknown</source>
        <translation>Ukjent versjon</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>Utdatert</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>Oppdatert</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>Velg alle</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>Fjern alle valg</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>Valgt: %1 av %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>Merk av valgte</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>Fjern merket for valgte</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>Velg minst én Host.</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>Kan ikke kontrollere gjeldende Host-versjon. Kontroller Internett-tilkoblingen og prøv igjen.</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>Oppdaterer Host-er til versjon %1</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>%1 av %2 Host-er ferdige, %3 har gått</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>Hver Host får %1 minutter på å bli tilkoblet igjen etter kommandoen.</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>Oppdatert</translation>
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
        <translation>Mislyktes</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>I kø</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>Ikke oppdatert</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>Ingen svar</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>Kan ikke koble til</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>Hoppet over</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>Oppdateringen fortsetter hvis du lukker dette vinduet. Åpne det igjen fra Administrer &gt; Oppdater Host-er.</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>Oppdateringen er fullført</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>Oppdateringen er stoppet</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>Oppdatering til Host-versjon %1 fullført %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>Oppdatering til Host-versjon %1 stoppet %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>Sendt til %1 Host-er, %2 hoppet over</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>Krever oppmerksomhet (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>Hoppet over (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>Oppdatert (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>Prøv mislykkede på nytt (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>Velg i adresseboken</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>Oppdater flere Host-er...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>Kopier rapport</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>Lagre som...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>Svarer ikke Host? Se &lt;a href=&quot;%1&quot;&gt;hvordan du reparerer en Host som ikke starter&lt;/a&gt;.</translation>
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
        <translation>Pålogget</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>Frakoblet/ukjent</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Hovedvindu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Administrer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Verktøylinje</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Adressebøker</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Tilkoblingslogg</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>Legg til tilkobling...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>Legger til en ny tilkobling</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Importer tilkoblinger...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>Importerer tilkoblinger fra en fil</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>Eksporter tilkoblinger...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>Eksporterer tilkoblinger til en fil</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>Adressebokbehandling...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Egenskaper...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Tilkoblingsegenskaper</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Slett element</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>Logg på</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>Oppdater Host-er...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Logg av</translation>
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
        <translation>Bare visning</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Filoverføring</translation>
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
        <translation>Legg til mappe</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Strømstyring</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Tekstmelding</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>Standard tilkoblingsegenskaper...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Lisensavtale...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Lisensavtale</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Se etter oppdateringer...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>Ser etter en ny versjon</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Hjelp på nettet</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>Tilbakestill paneloppsett</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Vis navigering</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>Vis tilkoblingslogg</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>Serverbehandling...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>Serverbehandling</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Alternativer...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>Programalternativer</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Logg på</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Logg av</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Logger på...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>Skadet adressebok</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>Adresseboken «%1» kunne ikke lastes inn: både filen og sikkerhetskopien av filen er skadet.

Fil: %2

Velg «Legg til side» for å la filen være som den er: boken forblir tom og lagres ikke før filen kan leses igjen. Eller erstatt den med en tom bok: den skadede filen beholdes ved siden av under et annet navn.</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>Legg til side</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>Erstatt med en tom bok</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>Den skadede filen til adresseboken «%1» kunne ikke flyttes til side. Ingenting ble endret.</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>Adressebokfiler (*.xml)</translation>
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
        <translation>Eksporter tilkoblinger</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>Kunne ikke eksportere tilkoblingene til den valgte filen.</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>Importer tilkoblinger</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>Den valgte filen er ikke en gyldig adressebok.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Feil i adresseboken.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Tilbakestill innstillinger</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>Testtekst</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>Logger på %1</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Bekreft sletting</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>Er du sikker på at du vil slette de valgte elementene?</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>Kan ikke utføre handlingen. Ingen tilgang.</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>Synkroniseringsserveren er utilgjengelig, frakoblet eller nektet tilgang.</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>Bekreft omstart</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>Start programmet på nytt for å tilbakestille paneloppsettet. Vil du fortsette?</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>Import fullført: %1 og %2 lagt til.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n tilkobling</numerusform>
            <numerusform>%n tilkoblinger</numerusform>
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
        <translation>Feil i adresseboken.</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>Kan ikke utføre handlingen. Synkroniseringsserveren er utilgjengelig eller frakoblet.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Ingen tilgang.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Ikke vis denne meldingen igjen</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Mer informasjon</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>En ny versjon er tilgjengelig. Vil du åpne nedlastingssiden?</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>Kan ikke se etter en ny versjon.</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>Det oppstod en ukjent feil under søk etter oppdateringer.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Du har den nyeste versjonen.</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>Ingen nettleser kunne startes. Den nye versjonen tilbys på %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Feedback</source>
        <translation>Tilbakemelding</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Opphavsrett</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. Med enerett.</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Lisensavtale...</translation>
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
        <translation>Nettsted: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>Versjon: %1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>OpenSSL-versjon Qt er bygget med: %1</translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation>OpenSSL-versjon brukt av Qt: %1</translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation>Ekstern OpenSSL-versjon: %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>Legg til ny adressebok</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>Type adressebok</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>Ekstern (synkronisert)</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>Adressebokbeholder</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>Opprett ny adressebokfil</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>Åpne eksisterende adressebokfil</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>Tilgjengelige adressebøker</translation>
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
        <translation>Rediger adressebok</translation>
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
        <translation>Navn på adressebok</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plassering</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bla gjennom...</translation>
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
        <translation>Adressebokbehandling</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tittel</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Bane</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktøy</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>Legg til ny adressebok...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>Legg til ny adressebok</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>Rediger adressebok...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>Rediger adressebok</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>Slett adressebok...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>Slett adressebok</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>Flytt opp...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytt opp</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>Flytt ned...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytt ned</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>Det finnes allerede en adressebok med samme bane.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>OBS</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Er du sikker på at du vil fjerne «%1» fra listen?</translation>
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
        <translation>(fant ikke filen) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>Filen til denne adresseboken er skadet og ble ikke lastet inn. Den er lagt til side uendret: boken forblir tom og lagres ikke før filen kan leses igjen.

Fil: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>Den eksterne Host støtter ikke terminalmodus.</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>Autentisering</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>Initialiserer tilkobling...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Tilgang gitt</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>Skriv inn påloggingsinformasjonen</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>Validerer sertifikat...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>Autentiseringen ble avbrutt av brukeren</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>Venter på at den eksterne brukeren godtar tilkoblingen...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>Venter på ekstern Host...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>Autentisering med egendefinert sikkerhetsserver...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Autentiserer...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Feil passord</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>Passord er ikke angitt på den eksterne siden</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>Feil engangspassord</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>Tilkoblingen ble avvist av den eksterne brukeren</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>Det oppstod en feil under autentisering med Windows-sikkerhet</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Ingen tilgang</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>Ugyldig brukerlegitimasjon</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>Får ikke tilgang til Host med gjeldende sikkerhetskontekst. Skriv inn gyldig legitimasjon</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>Pålogging på server kreves</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>Ingen svar fra serveren</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>Feil ved autentisering med egendefinert sikkerhetsserver</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>Det oppstod en ukjent feil!</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>Denne autentiseringsmetoden er ikke aktivert i innstillingene til den eksterne Host</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>Tilkoblingen ble avvist på grunn av tidsavbrudd</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Forbereder...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>Autentisering: %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>Minst én autentiseringsmetode må være aktivert på den eksterne Host.</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>Vertens nøkkel samsvarer ikke med den Viewer har lagret i innstillingene. Dette betyr at enten har administratoren av verten endret nøkkelen, eller så har du faktisk koblet til en annen datamaskin som utgir seg for å være verten.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Hvis du ventet denne endringen og stoler på den nye nøkkelen, trykker du «Ja» for å oppdatere hurtigbufferen til Viewer og fortsette tilkoblingen.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Hvis du vil fortsette tilkoblingen uten å oppdatere hurtigbufferen, trykker du «Nei».</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Hvis du vil avbryte tilkoblingen helt, trykker du «Avbryt». «Avbryt» er det ENESTE valget som garantert er trygt.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Vil du lagre den nye nøkkelen?</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Kan ikke koble til.</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>Kunne ikke starte autentiseringsprosessen.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Sikkerhetsvarsel</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Sertifikatadvarsel. Mulig sikkerhetsbrudd.</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 Gjenstående forsøk: %2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>Forbereder %n fil kopiert på den eksterne datamaskinen...</numerusform>
            <numerusform>Forbereder %n filer kopiert på den eksterne datamaskinen...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>Mottar %n fil kopiert på den eksterne datamaskinen: %1 av %2</numerusform>
            <numerusform>Mottar %n filer kopiert på den eksterne datamaskinen: %1 av %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>de tar opp %1, og det er bare %2 ledig diskplass her.</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>de tar opp %1, mer enn de %2 som kan mottas på én gang.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>«%1» kunne ikke mottas (%2).</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>den eksterne datamaskinen listet ikke opp mappen «%1».</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>de er flere enn %1 filer og mapper.</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>mappene deres er nestet mer enn %1 nivåer dypt.</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>ingen av navnene deres kan brukes her.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>navnet «%1» kan ikke brukes her.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>«%1» kan ikke opprettes her (%2).</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>mappen deres kan ikke opprettes her (%1).</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>de ble ikke mottatt.</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>Filene som er kopiert på den eksterne datamaskinen, kan ikke limes inn her: %1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>Adresseboken %1 kunne ikke lastes inn fra filen %2. Endringer i den kan ikke lagres, så de avvises til den skadede filen er erstattet.</translation>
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
        <translation>Navn på tilkobling:</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Direkte tilkobling</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>IP-adresse eller DNS-navn:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Internet-ID-tilkobling</translation>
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
        <translation>Endre...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>Sikkerhet med enkelt passord</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Lagre passord</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>Vantrel-sikkerhet</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Bruker:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>Autentiseringsmetode:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Enkelt passord</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>Windows-sikkerhet</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Egendefinert sikkerhetsserver</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Tillegg</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>Automatisk pålogging (bare direkte tilkoblinger og tilkoblinger via egendefinert server)</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>Kontroller tilkoblingsstatus for direkte tilkoblinger</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>Port på Host:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Bruk IPv6</translation>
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
        <translation>Proxyinnstillinger...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Visningsmodus</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strekk</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Fullskjerm</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>Fullskjerm med strekking</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>Avansert muserulling</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Behold proporsjoner</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>Kodek av ny generasjon</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Balansert</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>Klassisk kodek</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>Fargeformat:</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24 biter (16 777 215 farger)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16 biter (65 535 farger)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8 biter (256 farger)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4 biter (16 farger)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>1 bit (2 farger)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>Aktiver FPS-grense</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>Gjør skjermen på Host svart</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>Lås mus og tastatur på Host</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>Deaktiver Aero (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>Fjern bakgrunnsbilde</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>Fang opp gjennomsiktige vinduer (alpha-blending)</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>Lås arbeidsstasjonen ved frakobling</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>Logg av økten ved frakobling</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>Sorteringsrekkefølge:</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>Lokal musepeker</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>Bruk formen på den eksterne markøren som lokal markør</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>Sett lokal markør til et punkt</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>Bruk standard markørform</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>Gjengivelse av markøren på den eksterne datamaskinen</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>Modusen Bare visning er aktiv</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Alltid</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldri</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>Tastaturinndatamodell</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>Inndata med skannekoder (standard)</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>Unicode-inndata</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>Angi som standard for nye tilkoblinger</translation>
    </message>
    <message>
        <source> General</source>
        <translation> Generelt</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> Sikkerhet</translation>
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
        <translation> Nettverk</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> Modus for ekstern skjerm</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> Kodek</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> Flere egenskaper</translation>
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
        <translation>Ikke endret</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>Bekreft gjenoppretting</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>Er du sikker på at du vil gjenopprette standardparameterne?</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>Standard tilkoblingsegenskaper</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>Egenskaper: valgte tilkoblinger - %1</translation>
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
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Vis loggmappen</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>Laster ned filer</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>Laster opp filer</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>Sletter filer</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Kunne ikke opprette tilkoblingen for filoverføring.</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>Sletter: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 av %2 (%3%)</translation>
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
        <translation>Hastighet: %1/s</translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation>   —   %1 av %2</translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation>Filoverføringen ble fullført med feil.</translation>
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
        <translation>Gjeldende fil:</translation>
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
        <translation>Legg til bokmerke</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tittel:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Bane:</translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation>Kobler til…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>Den eksterne siden svarer ikke</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Tilkoblingen ble brutt</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Filoverføring</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Filoverføring</translation>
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
        <translation>Endret</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Min datamaskin</translation>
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
        <translation>Stasjon</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>Kan ikke åpne mappen:
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Kunne ikke opprette tilkoblingen for filoverføring.</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>Den eksterne datamaskinen svarte ikke.</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>Den eksterne datamaskinen sendte en mappeoversikt som ikke kunne leses.</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>Den eksterne datamaskinen nektet tilgang til mappen:
%1

På en Mac må du gi Host eller Agent tilgang til filer: klikk på ikonet i menylinjen og velg «System access».</translation>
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
        <translation>Felles skrivebord</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>Program Data</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>Åpne først en kildemappe og en målmappe.</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>Åpne en mappe først.</translation>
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
        <translation>Kan ikke opprette mappen.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>Vil du slette %n valgt element?</numerusform>
            <numerusform>Vil du slette %n valgte elementer?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>Kan ikke gi nytt navn.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytt</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>Kjør som gjeldende bruker</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>Få tilgang til det eksterne filsystemet med kontoen til den påloggede brukeren</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>Kjør som system</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>Få tilgang til det eksterne filsystemet med SYSTEM-kontoen</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>Legg til gjeldende mappe...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>Behandle bokmerker...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>Lokal datamaskin</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>Ekstern datamaskin</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Fremover</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>Gå til roten (Min datamaskin)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Bane</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 Oppdater</translation>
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
        <translation>F5 Kopier</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6 Move</source>
        <translation>F6 Flytt</translation>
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
        <translation>F8 Slett</translation>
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
        <translation>Modus</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Bokmerker</translation>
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
            <numerusform>Valgt: %n, %1</numerusform>
            <numerusform>Valgt: %n, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>Ikke kopiert, fordi målet er selve elementet eller ligger inni det:
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>Filen er for stor til å redigeres (%1).
Størrelsesgrensen for redigering er %2.</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>Denne filen kan ikke redigeres: navnet er ikke et vanlig filnavn.</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>Tilkoblingen til den eksterne datamaskinen ble brutt.</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>Disse redigerte filene har endringer som den eksterne datamaskinen ikke har ennå:
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>Disse kopieringene pågår fortsatt:
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>Vil du la dem fullføre før vinduet lukkes? Med «Nei» stoppes de.</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>Vil du laste opp endringene før vinduet lukkes? Med «Nei» blir de bare værende i de redigerte kopiene.</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>Vil du laste opp endringene og la kopieringene fullføre før vinduet lukkes? Med «Nei» blir endringene bare værende i de redigerte kopiene, og kopieringene stoppes.</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>Hele filsystemet («/») kopieres ikke.</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>Ikke kopiert, fordi de verken er filer eller mapper:
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>Ingen program er tilknyttet «%1»: den kan ikke åpnes.</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>Ingen program er tilknyttet «%1»: den kan ikke åpnes.
Kopien ligger i %2; endringer som lagres der, lastes opp når dette vinduet blir aktivt igjen.</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>Endringene i %1 ble ikke lastet opp: filen på den eksterne datamaskinen beholder det gamle innholdet.
Den redigerte kopien din ligger i %2.</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Dette navnet kan ikke brukes: et navn kan ikke være «.» eller «..» og kan ikke inneholde «/», «\» eller et NUL-tegn.</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>Verken en fil eller en mappe, utelatt: %1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>Kan ikke kopiere koblingen %1: %2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Kan ikke opprette mappen %1</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>Kan ikke lese mappen %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Kan ikke lese %1</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>Kan ikke skrive %1</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>Ikke kopiert, fordi målet er selve elementet eller ligger inni det: %1</translation>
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
        <translation>Bane</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>Behandle bokmerker</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Opp</translation>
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
        <translation>Velg Internet-ID-server</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>Bruk standardserver</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Bruk IPv6</translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation>Egendefinert server:</translation>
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
        <translation>Lisensavtale</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Lagre passord</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Lagre passord</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>Kan ikke opprette mappe.</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>Host sendte et element som verken er en fil eller en mappe: %1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>Fil/katalog slettet: %1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>Fant ikke fil/katalog: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>Fil/katalog ble ikke slettet: %1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>Host svarte med en ukjent feil %1: %2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>Host oppgav en bane utenfor utvalget, hoppet over: %1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>Katalog opprettet: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>Kan ikke opprette katalog: %1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>Laster ned fil %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Spørsmål</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>Filen «%1» finnes allerede. Vil du erstatte den?</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Hoppet over: %1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>Filen blir overskrevet: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>Kan ikke opprette fil: %1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>Kan ikke erstatte fil: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>Kan ikke skrive fil: %1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Nedlastingen er fullført</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Kan ikke åpne fil: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>Uventet svar %1 fra Host</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>For mange elementer eller mappenivåer under %1 (høyst %2 elementer og %3 nivåer)</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>Utvalget inneholder et element som verken er en fil eller en mappe: %1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>Laster opp fil %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>Fant ikke katalog: %1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>Opplastingen er fullført</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>Kobling til en mappe hoppet over: %1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Kan ikke lese fil: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstatt</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Erstatt alle</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv på nytt</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hopp over</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Hopp over alle</translation>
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
        <translation>Ny tilkobling</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>Navn på tilkobling:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP-adresse, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; eller DNS-navn:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avansert</translation>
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
        <translation>Skriv inn engangspassord</translation>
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
        <translation>Alternativer</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Programvareoppdatering</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Se etter oppdateringer:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldri</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daglig</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ukentlig</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månedlig</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>Siste kontroll:</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>Neste kontroll:</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>Se etter oppdateringer nå!</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>Innebygde varsler</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>Deaktiver automatisk henting av varsler</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>Hent alle varsler</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Grensesnittspråk:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>Grensesnittema:</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Tilkoblingslogg</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>Feillogging</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>Lagre på disk</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Vis loggmappen</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>Sikkerhetskopier adressebok</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Katalog for sikkerhetskopier</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bla gjennom...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>Vis mappen for sikkerhetskopier</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> Oppdatering</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Grensesnitt</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sikkerhetskopi</translation>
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
        <translation>Språkendringen trer i kraft når programmet startes på nytt.</translation>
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
        <translation>Mottakere</translation>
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
        <translation>Start den eksterne datamaskinen på nytt</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Start på nytt i sikker modus</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>Slå av den eksterne datamaskinen</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>Logg av den eksterne brukeren</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>Lås den eksterne datamaskinen</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>Sett den eksterne datamaskinen i hvilemodus</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>Sett den eksterne datamaskinen i dvalemodus</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>Slå av den eksterne skjermen</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>Slå på den eksterne skjermen</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>Strømstyring - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>Vil du bruke den valgte strømhandlingen på %n mottaker?</numerusform>
            <numerusform>Vil du bruke den valgte strømhandlingen på %n mottakere?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxyinnstillinger</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Bruk proxyserver</translation>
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
        <translation>Proxyserveren krever passord</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisasjon</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Angi adressen til proxyserveren.</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>Hovedvindu</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>Normal visning</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>Strukket visning</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Innstillinger...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Full kontroll</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Send Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>Hent ekstern utklippstavle</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>Angi ekstern utklippstavle</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>Send utklippstavlen som tastetrykk</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>Send tastekombinasjoner til den eksterne datamaskinen</translation>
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
        <translation>Skjermer</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Visningsmodus</translation>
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
        <translation>Skjema</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tilkoblingen ble avbrutt. Kobler til på nytt...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Bruk IPv6</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>Sertifikatets fingeravtrykk:</translation>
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
        <translation>Serverbehandling</translation>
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
        <translation>Verktøylinje</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Legg til...</translation>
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
        <translation>OBS</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Er du sikker på at du vil fjerne «%1» fra listen?</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>Adressebokliste</translation>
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
        <translation>Hopp over avmerkede</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>Logg på</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autentisering</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Lagre passord</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>Logg på automatisk</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>Velg server:</translation>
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
        <translation>Ugyldig brukernavn eller passord.</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>Feil med offentlig nøkkel.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Feil i adresseboken.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Sikkerhetsvarsel</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Sertifikatadvarsel. Mulig sikkerhetsbrudd.</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>Serverens nøkkel samsvarer ikke med den Viewer har lagret i innstillingene. Dette betyr at enten har administratoren av serveren endret nøkkelen, eller så har du faktisk koblet til en annen datamaskin som utgir seg for å være serveren.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Hvis du ventet denne endringen og stoler på den nye nøkkelen, trykker du «Ja» for å oppdatere hurtigbufferen til Viewer og fortsette tilkoblingen.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Hvis du vil fortsette tilkoblingen uten å oppdatere hurtigbufferen, trykker du «Nei».</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Hvis du vil avbryte tilkoblingen helt, trykker du «Avbryt». «Avbryt» er det ENESTE valget som garantert er trygt.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Vil du lagre den nye nøkkelen?</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>SHA-1-fingeravtrykk: %1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>En ny adressebok er tilgjengelig</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>En ny synkronisert adressebok er tilgjengelig for deg på serveren. Hva vil du gjøre?</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>Vis adressebokliste</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hopp over</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>Serverens versjon støttes ikke.</translation>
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
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Merk alt</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom inn</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom ut</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Tilbakestill zoom</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Økt</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Skall</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>Brukerkontekst</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>Gjeldende bruker</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>OS-konto…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>Logg på med brukernavnet og passordet til en konto på den eksterne datamaskinen</translation>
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
        <translation>Ledetekst</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>Standardskall</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>OS-konto (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>Ingen bruker er pålogget</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>Økten er stoppet</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Start på nytt</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ikke tilkoblet</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Kobler til…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>Økten kjører</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Tilkoblingen ble brutt</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>Autorisasjonen mislyktes</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>Den eksterne Host tillater ikke pålogging med en OS-konto.</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>Den eksterne Host støtter ikke terminalmodus.</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Tilkoblingen er lukket</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>Pålogging avvist</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>Den eksterne datamaskinen avviste påloggingen som «%1».</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Logg på med en OS-konto</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>Kontroller brukernavnet og passordet, og logg deretter på igjen.</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Logg på med en OS-konto</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>Skriv inn brukernavnet og passordet til en konto på %1.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>Passordet sendes til Host over den krypterte tilkoblingen og lagres ikke.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Logg på</translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Merk alt</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>Tekstmelding</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Mottakere</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>Ikke lukk dette vinduet etter sending</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>Tekstmelding - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>Vil du sende meldingen til %n mottaker?</numerusform>
            <numerusform>Vil du sende meldingen til %n mottakere?</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>Det er ingen mottakere igjen. Vil du lukke vinduet og forkaste meldingen?</translation>
    </message>
</context>
</TS>
