<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>IP-adres/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>Verbindingstype</translation>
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
        <translation>Sorteervolgorde</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>Automatisch aanmelden</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>Laatste IP</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>Update vereist</translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>Besturingssysteem</translation>
    </message>
    <message id="xvm.su.state-queued">
        <source>Queued</source>
        <translation>In wachtrij</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>Overgeslagen: Agent</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>Overgeslagen: al bijgewerkt</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>Aanmelden...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>Verzenden...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>Wachten op Host... nog %1</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>Bijgewerkt</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>Niet bijgewerkt</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>Geen reactie</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>Kan geen verbinding maken</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>verbinding uit het adresboek verwijderd</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>Agents worden bijgewerkt door een nieuw bestand te downloaden</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>al %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>verbinding maken; de Host downloadt het pakket terwijl de opdracht wordt uitgevoerd</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>aanmelden om de opdracht te verzenden</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>verificatie mislukt, opdracht niet verzonden</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>Host offline, opdracht niet verzonden</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>aanmelding niet voltooid, opdracht niet verzonden</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>verbinding verbroken, opdracht niet afgeleverd</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>opdracht afgeleverd om %1, de Host installeert</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>opdracht verzonden om %1, verbinding verbroken (de Host installeert waarschijnlijk)</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>Host is nog steeds online met %1</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>Host is offline gegaan (installeert)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>Host is opnieuw opgestart maar meldt na %2 min nog steeds %1: zie het logboek van de Host</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>Host online met %1 na %2 min, nooit offline geweest: controleer de machtiging voor externe updates en de internettoegang op de Host</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>geen verbinding gedurende %1 min na de opdracht</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>gestopt door gebruiker</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>Hosts bijwerken</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>gestart voor %1 Host(s), doelversie %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>voltooid: %1 bijgewerkt, %2 mislukt, %3 overgeslagen (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>Updaterapport Hosts</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>Doelversie: %1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>Gestart %1, voltooid %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>Hosts: %1, bijgewerkt: %2, mislukt: %3, overgeslagen: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>Adres of ID</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message id="xvm.su.col-result">
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message id="xvm.su.col-details">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="xvm.su.caption">
        <source>Update Hosts</source>
        <translation>Hosts bijwerken</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>Hosts selecteren</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>Hosts bijwerken</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>Selecteer de Hosts die naar versie %1 moeten worden bijgewerkt</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>Selecteer de Hosts die moeten worden bijgewerkt</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>Bijgewerkte Hosts weergeven</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>Offline Hosts weergeven</translation>
    </message>
    <message id="xvm.su.col-os">
        <source>OS</source>
        <translation>Besturingssysteem</translation>
    </message>
    <message id="xvm.su.col-status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="xvm.su.col-note">
        <source>Note</source>
        <translation>Opmerking</translation>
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
        <translation>Versie onbekend</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>Verouderd</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>Bijgewerkt</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>Geselecteerd: %1 van %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>Selectie aanvinken</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>Selectie uitvinken</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>Selecteer ten minste één Host.</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>Kan de huidige Host-versie niet controleren. Controleer de internetverbinding en probeer het opnieuw.</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>Hosts bijwerken naar versie %1</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>%1 van %2 Hosts klaar, %3 verstreken</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>Elke Host krijgt %1 minuten om na de opdracht weer online te komen.</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>Bijgewerkt</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>Verzenden</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>Wachten op Host</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>In wachtrij</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>Niet bijgewerkt</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>Geen reactie</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>Kan geen verbinding maken</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>Overgeslagen</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>De update gaat door als u dit venster sluit. Open het opnieuw via Beheren &gt; Hosts bijwerken.</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>Update voltooid</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>Update gestopt</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>Update naar Host-versie %1 voltooid om %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>Update naar Host-versie %1 gestopt om %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>%1 Hosts verzonden, %2 overgeslagen</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>Aandacht vereist (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>Overgeslagen (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>Bijgewerkt (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>Mislukte opnieuw proberen (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>Selecteren in adresboek</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>Meer Hosts bijwerken...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>Rapport kopiëren</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>Reageert de Host niet? Zie &lt;a href=&quot;%1&quot;&gt;hoe u een Host herstelt die niet start&lt;/a&gt;.</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>Tekstbestanden (*.txt)|*.txt</translation>
    </message>
</context>
<context>
    <name>ConnectionColumns</name>
    <message>
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Internet-ID: %1</source>
        <translation>Internet-ID: %1</translation>
    </message>
    <message>
        <source>Internet-ID: public</source>
        <translation>Internet-ID: openbaar</translation>
    </message>
    <message>
        <source>Logged on</source>
        <translation>Aangemeld</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>Offline/Onbekend</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Hoofdvenster</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Beheren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Adresboeken</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Verbindingslogboek</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>Verbinding toevoegen...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>Voegt een nieuwe verbinding toe</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Verbindingen importeren...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>Verbindingen importeren uit een bestand</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>Verbindingen exporteren...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>Verbindingen exporteren naar een bestand</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>Adresboekbeheer...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Eigenschappen...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Verbindingseigenschappen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Item verwijderen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>Hosts bijwerken...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Volledig beheer</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Alleen weergeven</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>Over Vantrel...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>Over Vantrel</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Map toevoegen</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Energiebeheer</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Tekstbericht</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>Standaardverbindingseigenschappen...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Licentieovereenkomst...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Licentieovereenkomst</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Controleren op updates...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>Controleren op een nieuwe versie</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>Indeling van panelen herstellen</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Navigatie weergeven</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>Verbindingslogboek weergeven</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>Serverbeheer...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>Serverbeheer</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opties...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>Programma-opties</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Uitloggen</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Inloggen...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>Actie gebruikersnaam</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>Beschadigd adresboek</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>Het adresboek &quot;%1&quot; kan niet worden geladen: het bestand en de reservekopie ervan zijn beschadigd.

Bestand: %2

Zet het opzij om het bestand te laten zoals het is: het adresboek blijft leeg en wordt pas weer opgeslagen wanneer het bestand weer kan worden gelezen. Of vervang het door een leeg adresboek: het beschadigde bestand blijft ernaast bewaard onder een andere naam.</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>Opzij zetten</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>Vervangen door een leeg adresboek</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>Het beschadigde bestand van het adresboek &quot;%1&quot; kan niet opzij worden gezet. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>Adresboekbestanden (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>Verbindingen exporteren</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>Kan de verbindingen niet naar het geselecteerde bestand exporteren.</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>Verbindingen importeren</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>Het geselecteerde bestand is geen geldig adresboek.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Fout in adresboek.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Instellingen herstellen</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>Testtekst</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>Inloggen bij %1</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Verwijderen bevestigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>Weet u zeker dat u de geselecteerde item(s) wilt verwijderen?</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>Kan de actie niet uitvoeren. Toegang geweigerd.</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>De synchronisatieserver is onbereikbaar of offline, of de toegang is geweigerd.</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>Opnieuw starten bevestigen</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>Start de toepassing opnieuw om de indeling van de panelen te herstellen. Doorgaan?</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>Import voltooid: %1 en %2 toegevoegd.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n verbinding</numerusform>
            <numerusform>%n verbindingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n map</numerusform>
            <numerusform>%n mappen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>Fout in adresboek.</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>Kan de actie niet uitvoeren. De synchronisatieserver is onbereikbaar of offline.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Toegang geweigerd.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Dit bericht niet meer weergeven</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Meer informatie</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>Er is een nieuwe versie beschikbaar. De downloadpagina openen?</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>Kan niet controleren op een nieuwe versie.</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>Er is een onbekende fout opgetreden bij het controleren op updates.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>U hebt de nieuwste versie.</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>Er kon geen webbrowser worden gestart. De nieuwe versie wordt aangeboden op %1</translation>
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
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Licentieovereenkomst...</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotheken</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Website: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>Versie: %1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>OpenSSL-buildversie van Qt: %1</translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation>OpenSSL-versie van Qt: %1</translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation>Externe OpenSSL-versie: %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>Nieuw adresboek toevoegen</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>Soort adresboek</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokaal</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>Extern (gesynchroniseerd)</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>Container van adresboek</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>Nieuw adresboekbestand maken</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>Bestaand adresboekbestand openen</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>Beschikbare adresboeken</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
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
        <translation>Adresboek bewerken</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>Naam van adresboek</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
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
        <translation>Adresboekbeheer</translation>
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
        <translation>Pad</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>Nieuw adresboek toevoegen...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>Nieuw adresboek toevoegen</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>Adresboek bewerken...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>Adresboek bewerken</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>Adresboek verwijderen...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>Adresboek verwijderen</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>Omhoog...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>Omlaag...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>Er bestaat al een adresboek met hetzelfde pad.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Weet u zeker dat u &quot;%1&quot; uit de lijst wilt verwijderen?</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>cloud</translation>
    </message>
    <message>
        <source>local</source>
        <translation>lokaal</translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation>(bestand niet gevonden) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>Het bestand van dit adresboek is beschadigd en is niet geladen. Het wordt ongewijzigd opzij gezet: het adresboek blijft leeg en wordt pas weer opgeslagen wanneer het bestand weer kan worden gelezen.

Bestand: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>De externe Host ondersteunt de terminalmodus niet.</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>Verificatieformulier</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>Verbinding initialiseren...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Toegang verleend</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>Voer uw toegangsgegevens in</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>Certificaat valideren...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>Verificatie onderbroken door gebruiker</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>Wachten tot de externe gebruiker de verbinding accepteert...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>Wachten op externe Host...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>Verificatie via aangepaste serverbeveiliging...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Verifiëren...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Onjuist wachtwoord</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>Wachtwoord niet ingesteld aan externe zijde</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>Onjuist eenmalig wachtwoord</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>Verbinding geweigerd door externe gebruiker</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>Er is een verificatiefout van Windows-beveiliging opgetreden</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>Ongeldige gebruikersreferenties</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>Geen toegang tot de Host met de huidige beveiligingscontext. Voer geldige referenties in</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>Inloggen op server vereist</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>Geen reactie van server</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>Verificatiefout van aangepaste serverbeveiliging</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>Er is een onbekende fout opgetreden!</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>Deze verificatiemethode is niet ingeschakeld in de instellingen van de externe Host</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>Verbinding geweigerd wegens time-out</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Voorbereiden...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>Verificatie %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>Ten minste één verificatiemethode moet zijn ingeschakeld op de externe Host.</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>De sleutel van de Host komt niet overeen met de sleutel die Viewer in de instellingen heeft opgeslagen. Dit betekent dat de beheerder van de Host de sleutel heeft gewijzigd, of dat u in werkelijkheid verbonden bent met een andere computer die zich voordoet als de Host.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Als u deze wijziging verwachtte en de nieuwe sleutel vertrouwt, klikt u op &quot;Ja&quot; om de cache van Viewer bij te werken en verbinding te blijven maken.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Als u verbinding wilt blijven maken zonder de cache bij te werken, klikt u op &quot;Nee&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Als u de verbinding volledig wilt afbreken, klikt u op &quot;Annuleren&quot;. &quot;Annuleren&quot; is de ENIGE gegarandeerd veilige keuze.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>De nieuwe sleutel opslaan?</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Kan geen verbinding maken.</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>Kan het verificatieproces niet initialiseren.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Beveiligingswaarschuwing</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Certificaatwaarschuwing. Mogelijk beveiligingslek.</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 Resterende pogingen: %2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>%n bestand dat op de externe computer is gekopieerd, wordt voorbereid...</numerusform>
            <numerusform>%n bestanden die op de externe computer zijn gekopieerd, worden voorbereid...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>%n bestand dat op de externe computer is gekopieerd, wordt ontvangen: %1 van %2</numerusform>
            <numerusform>%n bestanden die op de externe computer zijn gekopieerd, worden ontvangen: %1 van %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>ze beslaan %1, en hier is maar %2 schijfruimte vrij.</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>ze beslaan %1, meer dan de %2 die in één keer kan worden ontvangen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>&quot;%1&quot; kon niet worden ontvangen (%2).</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>de externe computer heeft de map &quot;%1&quot; niet weergegeven.</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>het zijn meer dan %1 bestanden en mappen.</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>hun mappen zijn meer dan %1 niveaus diep genest.</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>geen van hun namen kan hier worden gebruikt.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>de naam &quot;%1&quot; kan hier niet worden gebruikt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>&quot;%1&quot; kan hier niet worden gemaakt (%2).</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>hun map kan hier niet worden gemaakt (%1).</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>ze zijn niet ontvangen.</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>De bestanden die op de externe computer zijn gekopieerd, kunnen hier niet worden geplakt: %1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>Het adresboek %1 kon niet worden geladen uit het bestand %2. Wijzigingen erin kunnen niet worden opgeslagen en worden daarom geweigerd totdat het beschadigde bestand is vervangen.</translation>
    </message>
    <message>
        <source>%1 - Copy</source>
        <translation>%1 - Kopie</translation>
    </message>
</context>
<context>
    <name>TConnectionPropertiesForm</name>
    <message>
        <source>Name of connection:</source>
        <translation>Naam van verbinding:</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Directe verbinding</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>IP-adres of DNS-naam:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Internet-ID-verbinding</translation>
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
        <translation>Wijzigen...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>Beveiliging met één wachtwoord</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Wachtwoord opslaan</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>Vantrel-beveiliging</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Gebruiker:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>Verificatiemethode:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Eén wachtwoord</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>Windows-beveiliging</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Aangepaste serverbeveiliging</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Aanvullend</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>Automatisch aanmelden (alleen directe verbindingen en verbindingen via aangepaste server)</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>Onlinestatus controleren voor directe verbindingen</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>Poort van Host:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 gebruiken</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxyserver:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Proxy-instellingen...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Weergavemodus</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Uitgerekt</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>Volledig scherm, uitgerekt</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>Geavanceerd scrollen met muis</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Verhoudingen behouden</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>Nieuwe-generatie-codec</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Gebalanceerd</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>Klassieke codec</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>Kleurindeling:</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24 bits (16 777 215 kleuren)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16 bits (65 535 kleuren)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8 bits (256 kleuren)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4 bits (16 kleuren)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>1 bit (2 kleuren)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>FPS-limiet inschakelen</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>Scherm van de Host zwart maken</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>Muis en toetsenbord van de Host vergrendelen</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>Aero uitschakelen (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>Achtergrond verwijderen</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>Vensters met alfaovergang vastleggen</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>Werkstation vergrendelen bij verbreken van verbinding</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>Sessie afmelden bij verbreken van verbinding</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Opmerking:</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>Sorteervolgorde:</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>Lokale muisaanwijzer</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>Vorm van externe cursor op lokale cursor toepassen</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>Lokale cursor als punt weergeven</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>Standaard cursorvorm gebruiken</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>Weergave van de cursor van de externe computer</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>Modus Alleen weergeven actief</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Altijd</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>Invoermodel toetsenbord</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>Invoer via scancodes (standaard)</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>Unicode-invoer</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>Als standaard instellen voor nieuwe verbindingen</translation>
    </message>
    <message>
        <source> General</source>
        <translation> Algemeen</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> Beveiliging</translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation> Verificatie</translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation> Internet-ID</translation>
    </message>
    <message>
        <source> Network</source>
        <translation> Netwerk</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> Modus extern scherm</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> Codec</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> Aanvullende eigenschappen</translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> Cursor</translation>
    </message>
    <message>
        <source> Keyboard</source>
        <translation> Toetsenbord</translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation>Niet gewijzigd</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>Herstellen bevestigen</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>Weet u zeker dat u de standaardparameters wilt herstellen?</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>Standaardverbindingseigenschappen</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>Eigenschappen: geselecteerde verbindingen - %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>Eigenschappen: %1</translation>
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
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Logboekmap weergeven</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>Bestanden downloaden</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>Bestanden uploaden</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>Bestanden verwijderen</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Kan de verbinding voor bestandsoverdracht niet tot stand brengen.</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>Verwijderen: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 van %2 (%3%)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Van: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Naar: %1</translation>
    </message>
    <message>
        <source>Speed: %1/s</source>
        <translation>Snelheid: %1/s</translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation>   —   %1 van %2</translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation>De bestandsoverdracht is voltooid met fouten.</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>Bestanden kopiëren</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Van:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Naar:</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>Huidig bestand:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totaal:</translation>
    </message>
    <message>
        <source>Speed: -</source>
        <translation>Snelheid: -</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TFtpCreateBookmarkForm</name>
    <message>
        <source>Add bookmark</source>
        <translation>Bladwijzer toevoegen</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pad:</translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation>Verbinding maken…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>Externe computer reageert niet</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Bestandsoverdracht</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Gewijzigd</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Deze computer</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1-bestand</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>Bestandsmap</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>Kan de map niet openen:
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Kan de verbinding voor bestandsoverdracht niet tot stand brengen.</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>De externe computer heeft niet gereageerd.</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>De externe computer heeft een maplijst verzonden die niet kan worden gelezen.</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>De externe computer heeft de toegang tot de map geweigerd:
%1

Sta op een Mac de Host of Agent toe bestanden te openen: klik op het pictogram in de menubalk en kies System access.</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation>Openbaar bureaublad</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>Programmagegevens</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>Open eerst een bronmap en een doelmap.</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>Open eerst een map.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Mapnaam:</translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation>Kan de map niet maken.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>%n geselecteerd item verwijderen?</numerusform>
            <numerusform>%n geselecteerde items verwijderen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>Kan de naam niet wijzigen.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>Uitvoeren als huidige gebruiker</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>Het externe bestandssysteem benaderen met het account van de aangemelde gebruiker</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>Uitvoeren als systeem</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>Het externe bestandssysteem benaderen met het SYSTEM-account</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>Huidige map toevoegen...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>Bladwijzers beheren...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>Lokale computer</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>Externe computer</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>Naar hoofdniveau (Deze computer)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 Vernieuwen</translation>
    </message>
    <message>
        <source>F4 Edit</source>
        <translation>F4 Bewerken</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5 Copy</source>
        <translation>F5 Kopiëren</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6 Move</source>
        <translation>F6 Verplaatsen</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7 NewFolder</source>
        <translation>F7 Nieuwe map</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8 Delete</source>
        <translation>F8 Verwijderen</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Bladwijzers</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <extracomment>%n counts the files, %1 is their total size (&quot;3.5 MB&quot;)</extracomment>
        <translation>
            <numerusform>%n bestand, %1</numerusform>
            <numerusform>%n bestanden, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n, %1</source>
        <translation>
            <numerusform>Geselecteerd: %n, %1</numerusform>
            <numerusform>Geselecteerd: %n, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>Niet gekopieerd, omdat het doel het item zelf is of erin ligt:
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>Het bestand is te groot om te bewerken (%1).
De maximale grootte om te bewerken is %2.</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>Dit bestand kan niet worden bewerkt: de naam is geen gewone bestandsnaam.</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>De verbinding met de externe computer is verbroken.</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>Deze bewerkte bestanden bevatten wijzigingen die de externe computer nog niet heeft:
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>Deze kopieeracties lopen nog:
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>Ze laten voltooien voordat het venster sluit? Met &quot;Nee&quot; worden ze gestopt.</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>De wijzigingen uploaden voordat het venster sluit? Met &quot;Nee&quot; blijven ze alleen in de bewerkte kopieën.</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>De wijzigingen uploaden en de kopieeracties laten voltooien voordat het venster sluit? Met &quot;Nee&quot; blijven de wijzigingen alleen in de bewerkte kopieën en worden de kopieeracties gestopt.</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>Het hele bestandssysteem (&quot;/&quot;) wordt niet gekopieerd.</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>Niet gekopieerd, omdat het geen bestanden of mappen zijn:
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>Er is geen programma gekoppeld aan &quot;%1&quot;: het kan niet worden geopend.</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>Er is geen programma gekoppeld aan &quot;%1&quot;: het kan niet worden geopend.
De kopie staat in %2; wijzigingen die daar worden opgeslagen, worden geüpload zodra dit venster weer actief wordt.</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>De wijzigingen in %1 zijn niet geüpload: het bestand op de externe computer behoudt de oude inhoud.
Uw bewerkte kopie staat in %2.</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Deze naam kan niet worden gebruikt: een naam mag niet &quot;.&quot; of &quot;..&quot; zijn en mag geen &quot;/&quot;, &quot;\&quot; of NUL-teken bevatten.</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>Geen bestand of map, weggelaten: %1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>Kan de koppeling %1 niet kopiëren: %2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Kan de map %1 niet maken</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>Kan de map %1 niet lezen</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Kan %1 niet lezen</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>Kan %1 niet schrijven</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>Niet gekopieerd, omdat het doel het item zelf is of erin ligt: %1</translation>
    </message>
</context>
<context>
    <name>TFtpManageBookmarksForm</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>Bladwijzers beheren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
</context>
<context>
    <name>TInternetIdSettingsForm</name>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Internet-ID-server selecteren</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>Standaardserver gebruiken</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 gebruiken</translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation>Aangepaste server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>Pincode:</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Licentieovereenkomst</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Wachtwoord opslaan</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Wachtwoord opslaan</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>Kan de map niet maken.</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>De Host heeft een item verzonden dat geen bestand of map is: %1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>Bestand/map verwijderd: %1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>Bestand/map niet gevonden: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>Bestand/map is niet verwijderd: %1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>De Host antwoordde met een onbekende fout %1: %2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>De Host noemde een pad buiten de selectie, overgeslagen: %1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>Map gemaakt: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>Kan map niet maken: %1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>Bestand downloaden %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>Het bestand &quot;%1&quot; bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Overgeslagen: %1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>Bestand wordt overschreven: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>Kan bestand niet maken: %1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>Kan bestand niet vervangen: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>Kan bestand niet schrijven: %1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Download voltooid</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Kan bestand niet openen: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>Onverwacht antwoord %1 van de Host</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>Te veel items of mapniveaus onder %1 (maximaal %2 items en %3 niveaus)</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>De selectie bevat een item dat geen bestand of map is: %1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>Bestand uploaden %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>Map niet gevonden: %1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>Upload voltooid</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>Koppeling naar een map overgeslagen: %1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Kan bestand niet lezen: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Alles vervangen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Alles overslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TNewConnectionForm</name>
    <message>
        <source>New connection</source>
        <translation>Nieuwe verbinding</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>Naam van verbinding:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP-adres, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; of DNS-naam:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TOTPRequestForm</name>
    <message>
        <source>Enter one time password</source>
        <translation>Voer het eenmalige wachtwoord in</translation>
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
        <translation>Opties</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Controleren op updates:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>Laatste controle:</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>Volgende controle:</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>Nu controleren op updates!</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>Ingebouwde meldingen</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>Meldingen niet automatisch ophalen</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>Alle meldingen ophalen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Interfacetaal:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>Interfacethema:</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Verbindingslogboek</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>Foutregistratie</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>Op schijf opslaan</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Logboekmap weergeven</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>Reservekopie van adresboek</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Map voor reservekopieën</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>Map met reservekopieën weergeven</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> Update</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Reservekopie</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>De taalwijziging wordt van kracht nadat de toepassing opnieuw is gestart.</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>Energiebeheer</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Ontvangers</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation>De externe computer opnieuw opstarten</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Opnieuw opstarten in veilige modus</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>De externe computer afsluiten</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>De externe gebruiker afmelden</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>De externe computer vergrendelen</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>De externe computer in de slaapstand zetten</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>De externe computer in de sluimerstand zetten</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>Het externe beeldscherm uitschakelen</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>Het externe beeldscherm inschakelen</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>Energiebeheer - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>De geselecteerde energieactie toepassen op %n ontvanger?</numerusform>
            <numerusform>De geselecteerde energieactie toepassen op %n ontvangers?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-instellingen</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Proxyserver gebruiken</translation>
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
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Proxyserver vereist een wachtwoord</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisatie</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Geef het adres van de proxyserver op.</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>Hoofdvenster</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>Normale weergave</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>Uitgerekte weergave</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Volledig beheer</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Ctrl+Alt+Del verzenden</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>Extern klembord ophalen</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>Extern klembord instellen</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>Klembord als toetsaanslagen verzenden</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>Toetscombinaties naar de externe computer verzenden</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[Beheer]</translation>
    </message>
    <message>
        <source>[View]</source>
        <translation>[Weergave]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Beeldschermen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Weergavemodus</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>Toetsen verzenden</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>Volledig bureaublad</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (primair)</translation>
    </message>
</context>
<context>
    <name>TRenderFrame</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;De verbinding is onderbroken. Opnieuw verbinden...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TSimpleUpgradeForm</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 gebruiken</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>Vingerafdruk van certificaat:</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Server bewerken: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Nieuwe server</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Serverbeheer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Toevoegen...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bewerken...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Weet u zeker dat u &quot;%1&quot; uit de lijst wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>Lijst met adresboeken</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation>Aangevinkte overslaan</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Verificatie</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Wachtwoord opslaan</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>Automatisch inloggen</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>Server selecteren:</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Servers...</translation>
    </message>
</context>
<context>
    <name>TSyncServerWindows</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>Ongeldige gebruikersnaam of ongeldig wachtwoord.</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>Fout met openbare sleutel.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Fout in adresboek.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Beveiligingswaarschuwing</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Certificaatwaarschuwing. Mogelijk beveiligingslek.</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>De sleutel van de server komt niet overeen met de sleutel die Viewer in de instellingen heeft opgeslagen. Dit betekent dat de beheerder van de server de sleutel heeft gewijzigd, of dat u in werkelijkheid verbonden bent met een andere computer die zich voordoet als de server.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Als u deze wijziging verwachtte en de nieuwe sleutel vertrouwt, klikt u op &quot;Ja&quot; om de cache van Viewer bij te werken en verbinding te blijven maken.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Als u verbinding wilt blijven maken zonder de cache bij te werken, klikt u op &quot;Nee&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Als u de verbinding volledig wilt afbreken, klikt u op &quot;Annuleren&quot;. &quot;Annuleren&quot; is de ENIGE gegarandeerd veilige keuze.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>De nieuwe sleutel opslaan?</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>SHA-1-vingerafdruk: %1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>Er is een nieuw adresboek beschikbaar</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>Er is op de server een nieuw gesynchroniseerd adresboek voor u beschikbaar. Wat wilt u doen?</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>Lijst met adresboeken weergeven</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>De versie van de server wordt niet ondersteund.</translation>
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
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Zoom herstellen</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessie</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>Gebruikerscontext</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>Huidige gebruiker</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>Besturingssysteemaccount…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>Inloggen met de gebruikersnaam en het wachtwoord van een account op de externe computer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>Opdrachtprompt</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>Standaardshell</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>Besturingssysteemaccount (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>Geen gebruiker aangemeld</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>Sessie gestopt</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Opnieuw starten</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinding maken…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>Sessie actief</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>Autorisatie mislukt</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>De externe Host staat inloggen met een besturingssysteemaccount niet toe.</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>De externe Host ondersteunt de terminalmodus niet.</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Verbinding gesloten</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>Inloggen geweigerd</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>De externe computer heeft het inloggen als &quot;%1&quot; geweigerd.</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Inloggen met een besturingssysteemaccount</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>Controleer de gebruikersnaam en het wachtwoord en log daarna opnieuw in.</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Inloggen met een besturingssysteemaccount</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>Voer de gebruikersnaam en het wachtwoord in van een account op %1.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>Het wachtwoord wordt via de versleutelde verbinding naar de Host verzonden en wordt niet opgeslagen.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Inloggen</translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>Tekstbericht</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Ontvangers</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>Dit venster niet sluiten na verzenden</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>Tekstbericht - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>Het bericht naar %n ontvanger verzenden?</numerusform>
            <numerusform>Het bericht naar %n ontvangers verzenden?</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>Er zijn geen ontvangers meer. Het venster sluiten en het bericht verwijderen?</translation>
    </message>
</context>
</TS>
