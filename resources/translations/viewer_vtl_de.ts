<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>Name</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>IP-Adresse/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>Verbindungsart</translation>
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
        <translation>Sortierung</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>Auto-Anmeldung</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>Letzte IP</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>Update nötig</translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>Betriebssystem</translation>
    </message>
    <message id="xvm.su.state-queued">
        <source>Queued</source>
        <translation>In Warteschlange</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>Übersprungen: Agent</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>Übersprungen: aktuell</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>Anmeldung läuft...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>Warten auf den Host... noch %1</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>Aktualisiert</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>Nicht aktualisiert</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>Keine Antwort</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>Verbindung nicht möglich</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>Verbindung aus dem Adressbuch entfernt</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>Agents werden durch das Herunterladen einer neuen Datei aktualisiert</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>bereits %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>Verbindung wird aufgebaut; der Host lädt das Paket herunter, während der Befehl läuft</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>Anmeldung, um den Befehl zu senden</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>Anmeldung fehlgeschlagen, Befehl nicht gesendet</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>Host offline, Befehl nicht gesendet</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>Anmeldung nicht abgeschlossen, Befehl nicht gesendet</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>Verbindung verloren, Befehl nicht zugestellt</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>Befehl um %1 zugestellt, der Host installiert</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>Befehl um %1 gesendet, Verbindung getrennt (der Host installiert vermutlich)</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>Host ist weiterhin online mit %1</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>Host ist offline gegangen (Installation)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>Host wurde neu gestartet, meldet nach %2 Min. aber weiterhin %1: siehe Protokoll des Hosts</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>Host ist nach %2 Min. mit %1 online und war nie offline: Prüfen Sie die Berechtigung für Remote-Updates und den Internetzugang auf dem Host</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>keine Verbindung %1 Min. nach dem Befehl</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>vom Benutzer angehalten</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>Hosts aktualisieren</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>gestartet für %1 Host(s), Zielversion %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>beendet: %1 aktualisiert, %2 fehlgeschlagen, %3 übersprungen (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>Bericht zur Host-Aktualisierung</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>Zielversion: %1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>Gestartet %1, beendet %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>Hosts: %1, aktualisiert: %2, fehlgeschlagen: %3, übersprungen: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>Adresse oder ID</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="xvm.su.col-result">
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message id="xvm.su.col-details">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="xvm.su.caption">
        <source>Update Hosts</source>
        <translation>Hosts aktualisieren</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>Hosts auswählen</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>Hosts aktualisieren</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>Hosts für die Aktualisierung auf Version %1 auswählen</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>Zu aktualisierende Hosts auswählen</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>Aktuelle Hosts anzeigen</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>Offline-Hosts anzeigen</translation>
    </message>
    <message id="xvm.su.col-os">
        <source>OS</source>
        <translation>Betriebssystem</translation>
    </message>
    <message id="xvm.su.col-status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="xvm.su.col-note">
        <source>Note</source>
        <translation>Hinweis</translation>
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
        <translation>Version unbekannt</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>Veraltet</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>Aktuell</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>Ausgewählt: %1 von %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>Ausgewählte markieren</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>Markierung der ausgewählten aufheben</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>Wählen Sie mindestens einen Host aus.</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>Die aktuelle Host-Version konnte nicht ermittelt werden. Prüfen Sie die Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>Hosts werden auf Version %1 aktualisiert</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>%1 von %2 Hosts erledigt, %3 vergangen</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>Jeder Host hat nach dem Befehl %1 Minuten Zeit, wieder online zu kommen.</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>Aktualisiert</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>Senden</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>Warten auf den Host</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>In Warteschlange</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>Nicht aktualisiert</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>Keine Antwort</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>Verbindung nicht möglich</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>Die Aktualisierung läuft weiter, wenn Sie dieses Fenster schließen. Sie öffnen es wieder über Verwalten &gt; Hosts aktualisieren.</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>Aktualisierung abgeschlossen</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>Aktualisierung angehalten</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>Aktualisierung auf Host-Version %1 um %2 abgeschlossen (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>Aktualisierung auf Host-Version %1 um %2 angehalten (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>%1 Hosts gesendet, %2 übersprungen</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>Erfordert Aufmerksamkeit (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>Übersprungen (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>Aktualisiert (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>Fehlgeschlagene wiederholen (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>Im Adressbuch auswählen</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>Weitere Hosts aktualisieren...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>Bericht kopieren</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>Host antwortet nicht? Lesen Sie, &lt;a href=&quot;%1&quot;&gt;wie Sie einen Host reparieren, der nicht startet&lt;/a&gt;.</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>Textdateien (*.txt)|*.txt</translation>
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
        <translation>Internet-ID: öffentlich</translation>
    </message>
    <message>
        <source>Logged on</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>Offline/Unbekannt</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Verwalten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Adressbücher</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Verbindungsprotokoll</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>Verbindung hinzufügen...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>Fügt eine neue Verbindung hinzu</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Verbindungen importieren...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>Verbindungen aus einer Datei importieren</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>Verbindungen exportieren...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>Verbindungen in eine Datei exportieren</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>Adressbuchverwaltung...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Eigenschaften...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Verbindungseigenschaften</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Element löschen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>Hosts aktualisieren...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Vollzugriff</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Nur ansehen</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>Über Vantrel...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>Über Vantrel</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Energiesteuerung</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Textnachricht</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>Standard-Verbindungseigenschaften...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Lizenzvereinbarung...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Nach Updates suchen...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>Nach einer neuen Version suchen</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>Anordnung der Bereiche zurücksetzen</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Navigation anzeigen</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>Verbindungsprotokoll anzeigen</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>Serververwaltung...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>Serververwaltung</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>Programmoptionen</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Anmeldung läuft...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>Beschädigtes Adressbuch</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>Das Adressbuch &quot;%1&quot; konnte nicht geladen werden: Seine Datei und deren Sicherungskopie sind beschädigt.

Datei: %2

Mit &quot;Beiseitelegen&quot; bleibt die Datei unverändert: Das Adressbuch bleibt leer und wird erst wieder gespeichert, wenn seine Datei wieder gelesen werden kann. Oder ersetzen Sie es durch ein leeres Adressbuch: Die beschädigte Datei wird unter einem anderen Namen daneben aufbewahrt.</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>Beiseitelegen</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>Durch ein leeres Adressbuch ersetzen</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>Die beschädigte Datei des Adressbuchs &quot;%1&quot; konnte nicht beiseitegelegt werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>Adressbuchdateien (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>Verbindungen exportieren</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>Die Verbindungen konnten nicht in die ausgewählte Datei exportiert werden.</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>Verbindungen importieren</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>Die ausgewählte Datei ist kein gültiges Adressbuch.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Fehler im Adressbuch.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>Testtext</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>Anmeldung bei %1</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>Möchten Sie die ausgewählten Elemente wirklich löschen?</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>Die Aktion ist nicht möglich. Zugriff verweigert.</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>Der Synchronisierungsserver ist nicht erreichbar oder offline, oder der Zugriff wurde verweigert.</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>Neustart bestätigen</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>Starten Sie das Programm neu, um die Anordnung der Bereiche zurückzusetzen. Fortfahren?</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>Import abgeschlossen: %1 und %2 hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n Verbindung</numerusform>
            <numerusform>%n Verbindungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n Ordner</numerusform>
            <numerusform>%n Ordner</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>Fehler im Adressbuch.</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>Die Aktion ist nicht möglich. Der Synchronisierungsserver ist nicht erreichbar oder offline.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>Eine neue Version ist verfügbar. Downloadseite öffnen?</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>Es konnte nicht nach einer neuen Version gesucht werden.</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>Bei der Suche nach Updates ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Sie verwenden die neueste Version.</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>Es konnte kein Webbrowser gestartet werden. Die neue Version wird unter %1 angeboten</translation>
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
        <translation>Copyright © 2026 Vantrel. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Lizenzvereinbarung...</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotheken</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Website: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>Version: %1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>OpenSSL-Version beim Build von Qt: %1</translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation>OpenSSL-Version von Qt: %1</translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation>Externe OpenSSL-Version: %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>Neues Adressbuch hinzufügen</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>Art des Adressbuchs</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>Entfernt (synchronisiert)</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>Adressbuchdatei</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>Neue Adressbuchdatei erstellen</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>Vorhandene Adressbuchdatei öffnen</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>Verfügbare Adressbücher</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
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
        <translation>Adressbuch bearbeiten</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>Name des Adressbuchs</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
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
        <translation>Adressbuchverwaltung</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>Neues Adressbuch hinzufügen...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>Neues Adressbuch hinzufügen</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>Adressbuch bearbeiten...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>Adressbuch bearbeiten</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>Adressbuch löschen...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>Adressbuch löschen</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>Nach oben verschieben...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>Nach unten verschieben...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>Ein Adressbuch mit demselben Pfad ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Möchten Sie &quot;%1&quot; wirklich aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>local</source>
        <translation>lokal</translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation>(Datei nicht gefunden) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>Die Datei dieses Adressbuchs ist beschädigt und wurde nicht geladen. Sie wird unverändert beiseitegelegt: Das Adressbuch bleibt leer und wird erst wieder gespeichert, wenn seine Datei wieder gelesen werden kann.

Datei: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>Der entfernte Host unterstützt den Terminalmodus nicht.</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>Verbindung wird aufgebaut...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Zugriff gewährt</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>Bitte geben Sie Ihre Zugangsdaten ein</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>Zertifikat wird geprüft...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>Anmeldung vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>Warten, bis der entfernte Benutzer die Verbindung annimmt...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>Warten auf den entfernten Host...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>Anmeldung über die Sicherheit des eigenen Servers...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Anmeldung läuft...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>Auf der Gegenseite ist kein Passwort gesetzt</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>Falsches Einmalpasswort</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>Verbindung vom entfernten Benutzer abgelehnt</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>Fehler bei der Anmeldung über die Windows-Sicherheit</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>Ungültige Zugangsdaten</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>Mit dem aktuellen Sicherheitskontext ist kein Zugriff auf den Host möglich. Bitte geben Sie gültige Zugangsdaten ein</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>Anmeldung am Server erforderlich</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>Keine Antwort vom Server</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>Fehler bei der Anmeldung über die Sicherheit des eigenen Servers</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>Ein unbekannter Fehler ist aufgetreten!</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>Diese Anmeldemethode ist in den Einstellungen des entfernten Hosts nicht aktiviert</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>Verbindung nach Zeitüberschreitung abgelehnt</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Vorbereitung...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>Anmeldung %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>Auf dem entfernten Host muss mindestens eine Anmeldemethode aktiviert sein.</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>Der Schlüssel des Hosts stimmt nicht mit dem überein, den Viewer in den Einstellungen gespeichert hat. Entweder hat der Administrator des Hosts den Schlüssel geändert, oder Sie sind tatsächlich mit einem anderen Computer verbunden, der sich als dieser Host ausgibt.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Wenn Sie diese Änderung erwartet haben und dem neuen Schlüssel vertrauen, klicken Sie auf &quot;Ja&quot;, um den gespeicherten Schlüssel zu ersetzen und die Verbindung fortzusetzen.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Wenn Sie die Verbindung fortsetzen möchten, ohne den gespeicherten Schlüssel zu ersetzen, klicken Sie auf &quot;Nein&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Wenn Sie die Verbindung ganz abbrechen möchten, klicken Sie auf &quot;Abbrechen&quot;. Nur &quot;Abbrechen&quot; ist GARANTIERT sicher.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Neuen Schlüssel speichern?</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Verbindung nicht möglich.</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>Die Anmeldung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Sicherheitswarnung</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Zertifikatswarnung. Mögliche Sicherheitslücke.</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 Verbleibende Versuche: %2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>%n auf dem entfernten Computer kopierte Datei wird vorbereitet...</numerusform>
            <numerusform>%n auf dem entfernten Computer kopierte Dateien werden vorbereitet...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>%n auf dem entfernten Computer kopierte Datei wird empfangen: %1 von %2</numerusform>
            <numerusform>%n auf dem entfernten Computer kopierte Dateien werden empfangen: %1 von %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>sie umfassen %1, und hier sind nur %2 Speicherplatz frei.</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>sie umfassen %1, mehr als die %2, die auf einmal empfangen werden können.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>&quot;%1&quot; konnte nicht empfangen werden (%2).</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>der entfernte Computer hat den Ordner &quot;%1&quot; nicht aufgelistet.</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>es sind mehr als %1 Dateien und Ordner.</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>ihre Ordner sind mehr als %1 Ebenen tief verschachtelt.</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>keiner ihrer Namen kann hier verwendet werden.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>der Name &quot;%1&quot; kann hier nicht verwendet werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>&quot;%1&quot; kann hier nicht erstellt werden (%2).</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>ihr Ordner kann hier nicht erstellt werden (%1).</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>sie wurden nicht empfangen.</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>Die auf dem entfernten Computer kopierten Dateien können hier nicht eingefügt werden: %1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>Das Adressbuch %1 konnte nicht aus seiner Datei %2 geladen werden. Änderungen daran könnten nicht gespeichert werden und werden daher abgelehnt, bis die beschädigte Datei ersetzt ist.</translation>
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
        <translation>Name der Verbindung:</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Direkte Verbindung</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>IP-Adresse oder DNS-Name:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Internet-ID-Verbindung</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Internet-ID Server:</source>
        <translation>Internet-ID-Server:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>Sicherheit mit einfachem Passwort</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Passwort speichern</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>Vantrel-Sicherheit</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>Anmeldemethode:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Einfaches Passwort</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>Windows-Sicherheit</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Sicherheit des eigenen Servers</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Zusätzlich</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>Auto-Anmeldung (nur direkte Verbindungen und Verbindungen über eigenen Server)</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>Online-Status direkter Verbindungen prüfen</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>Port des Hosts:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 verwenden</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxyserver:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Proxy-Einstellungen...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Ansichtsmodus</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>Vollbild gestreckt</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>Erweitertes Mausscrollen</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>Codec der neuen Generation</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>Klassischer Codec</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>Farbformat:</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24 Bit (16 777 215 Farben)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16 Bit (65 535 Farben)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8 Bit (256 Farben)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4 Bit (16 Farben)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>1 Bit (2 Farben)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>FPS-Begrenzung aktivieren</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>Bildschirm des Hosts abdunkeln</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>Maus und Tastatur des Hosts sperren</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>Aero deaktivieren (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>Hintergrundbild entfernen</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>Fenster mit Alpha-Blending erfassen</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>Arbeitsstation beim Trennen sperren</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>Verbindung beim Trennen abmelden</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>Sortierung:</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>Lokaler Mauszeiger</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>Form des entfernten Cursors für den lokalen Cursor übernehmen</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>Lokalen Cursor als Punkt darstellen</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>Standard-Cursorform verwenden</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>Darstellung des Cursors des entfernten Computers</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>Modus &quot;Nur ansehen&quot; aktiv</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>Tastatureingabe</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>Eingabe über Scancodes (Standard)</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>Unicode-Eingabe</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>Als Standard für neue Verbindungen festlegen</translation>
    </message>
    <message>
        <source> General</source>
        <translation> Allgemein</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> Sicherheit</translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation> Anmeldung</translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation> Internet-ID</translation>
    </message>
    <message>
        <source> Network</source>
        <translation> Netzwerk</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> Bildschirmmodus</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> Codec</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> Zusätzliche Eigenschaften</translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> Cursor</translation>
    </message>
    <message>
        <source> Keyboard</source>
        <translation> Tastatur</translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation>Nicht geändert</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>Wiederherstellen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>Möchten Sie die Standardeinstellungen wirklich wiederherstellen?</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>Standard-Verbindungseigenschaften</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>Eigenschaften: ausgewählte Verbindungen - %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>Eigenschaften: %1</translation>
    </message>
    <message>
        <source>Internet-ID Server: %1</source>
        <translation>Internet-ID-Server: %1</translation>
    </message>
</context>
<context>
    <name>TEventLogView</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Protokollordner anzeigen</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>Dateien werden heruntergeladen</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>Dateien werden hochgeladen</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>Dateien werden gelöscht</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Die Verbindung für die Dateiübertragung konnte nicht hergestellt werden.</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>Löschen: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 von %2 (%3%)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Von: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Nach: %1</translation>
    </message>
    <message>
        <source>Speed: %1/s</source>
        <translation>Geschwindigkeit: %1/s</translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation>   —   %1 von %2</translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation>Die Dateiübertragung wurde mit Fehlern beendet.</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>Dateien werden kopiert</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Nach:</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>Aktuelle Datei:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Speed: -</source>
        <translation>Geschwindigkeit: -</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TFtpCreateBookmarkForm</name>
    <message>
        <source>Add bookmark</source>
        <translation>Lesezeichen hinzufügen</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>Gegenseite antwortet nicht</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Dateiübertragung</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1-Datei</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>Dateiordner</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>Der Ordner kann nicht geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Die Verbindung für die Dateiübertragung konnte nicht hergestellt werden.</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>Der entfernte Computer hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>Der entfernte Computer hat eine Ordnerliste gesendet, die nicht gelesen werden konnte.</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>Der entfernte Computer hat den Zugriff auf den Ordner verweigert:
%1

Erlauben Sie auf einem Mac dem Host bzw. Agent den Zugriff auf Dateien: Klicken Sie in der Menüleiste auf sein Symbol und wählen Sie Systemzugriff.</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation>Gemeinsamer Desktop</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>Programmdaten</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>Öffnen Sie zuerst einen Quell- und einen Zielordner.</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>Öffnen Sie zuerst einen Ordner.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Ordnername:</translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation>Der Ordner kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>%n ausgewähltes Element löschen?</numerusform>
            <numerusform>%n ausgewählte Elemente löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>Umbenennen nicht möglich.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>Als aktueller Benutzer ausführen</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>Auf das entfernte Dateisystem mit dem Konto des angemeldeten Benutzers zugreifen</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>Als System ausführen</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>Auf das entfernte Dateisystem mit dem SYSTEM-Konto zugreifen</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>Aktuellen Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>Lesezeichen verwalten...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>Lokaler Computer</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>Entfernter Computer</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>Zum Stamm (Arbeitsplatz)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 Aktualisieren</translation>
    </message>
    <message>
        <source>F4 Edit</source>
        <translation>F4 Bearbeiten</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5 Copy</source>
        <translation>F5 Kopieren</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6 Move</source>
        <translation>F6 Verschieben</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7 NewFolder</source>
        <translation>F7 Neuer Ordner</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8 Delete</source>
        <translation>F8 Löschen</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <extracomment>%n counts the files, %1 is their total size (&quot;3.5 MB&quot;)</extracomment>
        <translation>
            <numerusform>%n Datei, %1</numerusform>
            <numerusform>%n Dateien, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n, %1</source>
        <translation>
            <numerusform>Ausgewählt: %n, %1</numerusform>
            <numerusform>Ausgewählt: %n, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>Nicht kopiert, da das Ziel das Element selbst ist oder darin liegt:
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>Die Datei ist zu groß zum Bearbeiten (%1).
Die Größengrenze zum Bearbeiten beträgt %2.</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>Diese Datei kann nicht bearbeitet werden: Ihr Name ist kein einfacher Dateiname.</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>Die Verbindung zum entfernten Computer wurde unterbrochen.</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>Diese bearbeiteten Dateien enthalten Änderungen, die der entfernte Computer noch nicht hat:
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>Diese Kopiervorgänge laufen noch:
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>Sollen sie abgeschlossen werden, bevor das Fenster geschlossen wird? Mit &quot;Nein&quot; werden sie abgebrochen.</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>Die Änderungen hochladen, bevor das Fenster geschlossen wird? Mit &quot;Nein&quot; bleiben sie nur in den bearbeiteten Kopien.</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>Die Änderungen hochladen und die Kopiervorgänge abschließen lassen, bevor das Fenster geschlossen wird? Mit &quot;Nein&quot; bleiben die Änderungen nur in den bearbeiteten Kopien, und die Kopiervorgänge werden abgebrochen.</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>Das gesamte Dateisystem (&quot;/&quot;) wird nicht kopiert.</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>Nicht kopiert, da es weder Dateien noch Ordner sind:
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>Mit &quot;%1&quot; ist kein Programm verknüpft: Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>Mit &quot;%1&quot; ist kein Programm verknüpft: Die Datei kann nicht geöffnet werden.
Die Kopie liegt unter %2; dort gespeicherte Änderungen werden hochgeladen, sobald dieses Fenster wieder aktiv wird.</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>Die Änderungen an %1 wurden nicht hochgeladen: Die Datei auf dem entfernten Computer behält ihren alten Inhalt.
Ihre bearbeitete Kopie liegt unter %2.</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Dieser Name kann nicht verwendet werden: Ein Name darf nicht &quot;.&quot; oder &quot;..&quot; sein und darf weder &quot;/&quot;, &quot;\&quot; noch ein NUL-Zeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>Weder Datei noch Ordner, ausgelassen: %1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>Die Verknüpfung %1 kann nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Der Ordner %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>Der Ordner %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>Nicht kopiert, da das Ziel das Element selbst ist oder darin liegt: %1</translation>
    </message>
</context>
<context>
    <name>TFtpManageBookmarksForm</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>Lesezeichen verwalten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
</context>
<context>
    <name>TInternetIdSettingsForm</name>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Internet-ID-Server auswählen</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>Standardserver verwenden</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 verwenden</translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation>Eigener Server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>PIN-Code:</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Passwort speichern</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Passwort speichern</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>Der Ordner kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>Der Host hat ein Element gesendet, das weder Datei noch Ordner ist: %1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>Datei/Verzeichnis gelöscht: %1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>Datei/Verzeichnis nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>Datei/Verzeichnis wurde nicht gelöscht: %1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>Der Host hat mit einem unbekannten Fehler %1 geantwortet: %2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>Der Host hat einen Pfad außerhalb der Auswahl genannt, übersprungen: %1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>Verzeichnis erstellt: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>Verzeichnis kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>Datei wird heruntergeladen: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>Die Datei &quot;%1&quot; ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Übersprungen: %1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>Datei wird überschrieben: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>Datei kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>Datei kann nicht ersetzt werden: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Download abgeschlossen</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>Unerwartete Antwort %1 vom Host</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>Zu viele Einträge oder Ordnerebenen unter %1 (höchstens %2 Einträge und %3 Ebenen)</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>Die Auswahl enthält ein Element, das weder Datei noch Ordner ist: %1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>Datei wird hochgeladen: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>Verzeichnis nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>Upload abgeschlossen</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>Verknüpfung zu einem Ordner übersprungen: %1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Alle überspringen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TNewConnectionForm</name>
    <message>
        <source>New connection</source>
        <translation>Neue Verbindung</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>Name der Verbindung:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP-Adresse, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; oder DNS-Name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TOTPRequestForm</name>
    <message>
        <source>Enter one time password</source>
        <translation>Einmalpasswort eingeben</translation>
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
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Nach Updates suchen:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>Letzte Suche:</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>Nächste Suche:</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>Jetzt nach Updates suchen!</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>Integrierte Benachrichtigungen</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>Benachrichtigungen nicht automatisch abrufen</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>Alle Benachrichtigungen abrufen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Sprache der Oberfläche:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>Design der Oberfläche:</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Verbindungsprotokoll</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>Fehlerprotokollierung</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>Auf Datenträger speichern</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Protokollordner anzeigen</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>Adressbuch sichern</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Sicherungsverzeichnis</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>Sicherungsordner anzeigen</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> Update</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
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
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Die geänderte Sprache wird nach einem Neustart des Programms wirksam.</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>Energiesteuerung</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation>Entfernten Computer neu starten</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Im abgesicherten Modus neu starten</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>Entfernten Computer herunterfahren</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>Entfernten Benutzer abmelden</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>Entfernten Computer sperren</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>Entfernten Computer in den Energiesparmodus versetzen</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>Entfernten Computer in den Ruhezustand versetzen</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>Entfernten Bildschirm ausschalten</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>Entfernten Bildschirm einschalten</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>Energiesteuerung - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>Ausgewählte Energieaktion auf %n Empfänger anwenden?</numerusform>
            <numerusform>Ausgewählte Energieaktion auf %n Empfänger anwenden?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Proxyserver verwenden</translation>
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
        <translation>Proxyserver erfordert ein Passwort</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisierung</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Geben Sie die Adresse des Proxyservers an.</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>Normale Ansicht</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>Gestreckte Ansicht</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Vollzugriff</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Strg+Alt+Entf senden</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>Entfernte Zwischenablage abrufen</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>Entfernte Zwischenablage setzen</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>Zwischenablage als Tastenanschläge senden</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>Tastenkombinationen an den entfernten Computer senden</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[Vollzugriff]</translation>
    </message>
    <message>
        <source>[View]</source>
        <translation>[Nur ansehen]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitore</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Ansichtsmodus</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>Tasten senden</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>Gesamter Desktop</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Verbindung wurde unterbrochen. Neue Verbindung wird aufgebaut...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TSimpleUpgradeForm</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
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
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 verwenden</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>Fingerabdruck des Zertifikats:</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Server bearbeiten: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Neuer Server</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Serververwaltung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Möchten Sie &quot;%1&quot; wirklich aus der Liste entfernen?</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>Adressbuchliste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation>Markierte überspringen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Passwort speichern</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>Automatisch anmelden</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>Server auswählen:</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Server...</translation>
    </message>
</context>
<context>
    <name>TSyncServerWindows</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>Ungültiger Benutzername oder ungültiges Passwort.</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>Fehler beim öffentlichen Schlüssel.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Fehler im Adressbuch.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Sicherheitswarnung</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Zertifikatswarnung. Mögliche Sicherheitslücke.</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>Der Schlüssel des Servers stimmt nicht mit dem überein, den Viewer in den Einstellungen gespeichert hat. Entweder hat der Administrator des Servers den Schlüssel geändert, oder Sie sind tatsächlich mit einem anderen Computer verbunden, der sich als dieser Server ausgibt.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Wenn Sie diese Änderung erwartet haben und dem neuen Schlüssel vertrauen, klicken Sie auf &quot;Ja&quot;, um den gespeicherten Schlüssel zu ersetzen und die Verbindung fortzusetzen.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Wenn Sie die Verbindung fortsetzen möchten, ohne den gespeicherten Schlüssel zu ersetzen, klicken Sie auf &quot;Nein&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Wenn Sie die Verbindung ganz abbrechen möchten, klicken Sie auf &quot;Abbrechen&quot;. Nur &quot;Abbrechen&quot; ist GARANTIERT sicher.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Neuen Schlüssel speichern?</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>SHA-1-Fingerabdruck: %1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>Ein neues Adressbuch ist verfügbar</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>Auf dem Server steht Ihnen ein neues synchronisiertes Adressbuch zur Verfügung. Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>Adressbuchliste anzeigen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>Die Version des Servers wird nicht unterstützt.</translation>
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
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>Benutzerkontext</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>Aktueller Benutzer</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>Betriebssystemkonto…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>Mit Benutzername und Passwort eines Kontos auf dem entfernten Computer anmelden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>Eingabeaufforderung</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>Standard-Shell</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>Betriebssystemkonto (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>Kein Benutzer angemeldet</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>Sitzung beendet</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>Sitzung läuft</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>Autorisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>Der entfernte Host erlaubt keine Anmeldung mit einem Betriebssystemkonto.</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>Der entfernte Host unterstützt den Terminalmodus nicht.</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Verbindung geschlossen</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>Anmeldung abgelehnt</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>Der entfernte Computer hat die Anmeldung als &quot;%1&quot; abgelehnt.</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Mit einem Betriebssystemkonto anmelden</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>Prüfen Sie Benutzername und Passwort und melden Sie sich dann erneut an.</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Mit einem Betriebssystemkonto anmelden</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>Geben Sie Benutzername und Passwort eines Kontos auf %1 ein.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>Das Passwort wird über die verschlüsselte Verbindung an den Host gesendet und nicht gespeichert.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>Textnachricht</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>Dieses Fenster nach dem Senden nicht schließen</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>Textnachricht - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>Nachricht an %n Empfänger senden?</numerusform>
            <numerusform>Nachricht an %n Empfänger senden?</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>Es sind keine Empfänger mehr übrig. Fenster schließen und Nachricht verwerfen?</translation>
    </message>
</context>
</TS>
