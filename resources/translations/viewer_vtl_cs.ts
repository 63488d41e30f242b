<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>Název</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>IP adresa/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>Typ připojení</translation>
    </message>
    <message id="xvm.addressbook.col.status">
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message id="xvm.addressbook.col.ping">
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message id="xvm.addressbook.col.sort-order">
        <source>Sort order</source>
        <translation>Pořadí řazení</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>Automatické přihlášení</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>Poslední IP</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>Vyžaduje aktualizaci</translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation>Komentář</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message id="xvm.su.state-queued">
        <source>Queued</source>
        <translation>Ve frontě</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>Přeskočeno: Agent</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>Přeskočeno: aktuální</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>Přihlašování...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>Odesílání...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>Čekání na Host... zbývá %1</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>Aktualizováno</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>Neaktualizováno</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>Bez odezvy</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>Nelze se připojit</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>Zastaveno</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>připojení odebráno z adresáře</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>Agenti se aktualizují stažením nového souboru</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>již %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>připojování; Host stahuje balíček během provádění příkazu</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>přihlašování kvůli odeslání příkazu</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>ověření selhalo, příkaz nebyl odeslán</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>Host je offline, příkaz nebyl odeslán</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>přihlášení nebylo dokončeno, příkaz nebyl odeslán</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>spojení ztraceno, příkaz nebyl doručen</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>příkaz doručen v %1, Host provádí instalaci</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>příkaz odeslán v %1, spojení přerušeno (Host pravděpodobně provádí instalaci)</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>Host je stále online s verzí %1</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>Host přešel do režimu offline (instalace)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>Host se restartoval, ale po %2 min stále hlásí %1: viz protokol Hostu</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>Host je po %2 min online s verzí %1 a nikdy nepřešel do režimu offline: zkontrolujte na Hostu oprávnění ke vzdálené aktualizaci a přístup k internetu</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>žádné spojení po dobu %1 min od odeslání příkazu</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>zastaveno uživatelem</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>Aktualizace Hostů</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>spuštěno pro Hosty: %1, cílová verze %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>dokončeno: aktualizováno %1, selhalo %2, přeskočeno %3 (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>Zpráva o aktualizaci Hostů</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>Cílová verze: %1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>Zahájeno %1, dokončeno %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>Hosty: %1, aktualizováno: %2, selhalo: %3, přeskočeno: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>Připojení</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>Cesta</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>Adresa nebo ID</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message id="xvm.su.col-result">
        <source>Result</source>
        <translation>Výsledek</translation>
    </message>
    <message id="xvm.su.col-details">
        <source>Details</source>
        <translation>Podrobnosti</translation>
    </message>
    <message id="xvm.su.caption">
        <source>Update Hosts</source>
        <translation>Aktualizace Hostů</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>Vybrat Hosty</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>Aktualizace Hostů</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>Zpráva</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>Vyberte Hosty k aktualizaci na verzi %1</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>Vyberte Hosty k aktualizaci</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>Zobrazit aktuální Hosty</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>Zobrazit Hosty offline</translation>
    </message>
    <message id="xvm.su.col-os">
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message id="xvm.su.col-status">
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message id="xvm.su.col-note">
        <source>Note</source>
        <translation>Poznámka</translation>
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
        <translation>Neznámá verze</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>Zastaralá</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>Aktuální</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>Vybrat vše</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>Zrušit výběr všech</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>Vybráno: %1 z %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>Zaškrtnout vybrané</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>Zrušit zaškrtnutí vybraných</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>Vyberte alespoň jeden Host.</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>Nelze zjistit aktuální verzi Hostu. Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>Aktualizace Hostů na verzi %1</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>Hotovo %1 z %2 Hostů, uplynulo %3</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>Každý Host má po příkazu %1 min na to, aby se vrátil do režimu online.</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>Aktualizováno</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>Odesílání</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>Čekání na Host</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>Ve frontě</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>Neaktualizováno</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>Bez odezvy</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>Nelze se připojit</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>Přeskočeno</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>Aktualizace bude pokračovat i po zavření tohoto okna. Znovu jej otevřete příkazem Správa &gt; Aktualizovat Hosty.</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>Aktualizace dokončena</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>Aktualizace zastavena</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>Aktualizace na verzi Hostu %1 dokončena v %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>Aktualizace na verzi Hostu %1 zastavena v %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>Odesláno Hostům: %1, přeskočeno: %2</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>Vyžaduje pozornost (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>Přeskočeno (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>Aktualizováno (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>Zopakovat neúspěšné (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>Vybrat v adresáři</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>Aktualizovat další Hosty...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>Kopírovat zprávu</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>Uložit jako...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>Host neodpovídá? Přečtěte si, &lt;a href=&quot;%1&quot;&gt;jak opravit Host, který se nespustí&lt;/a&gt;.</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>Textové soubory (*.txt)|*.txt</translation>
    </message>
</context>
<context>
    <name>ConnectionColumns</name>
    <message>
        <source>Direct</source>
        <translation>Přímé</translation>
    </message>
    <message>
        <source>Internet-ID: %1</source>
        <translation>Internet-ID: %1</translation>
    </message>
    <message>
        <source>Internet-ID: public</source>
        <translation>Internet-ID: veřejný</translation>
    </message>
    <message>
        <source>Logged on</source>
        <translation>Přihlášen</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>Offline/neznámý</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Hlavní okno</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Správa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Adresáře</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Protokol připojení</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>Přidat připojení...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>Přidá nové připojení</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Importovat připojení...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>Importuje připojení ze souboru</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>Exportovat připojení...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>Exportuje připojení do souboru</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>Správce adresářů...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Vlastnosti...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Vlastnosti připojení</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Odstranit položku</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>Aktualizovat Hosty...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Odhlásit</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Plné ovládání</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Pouze prohlížení</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>O aplikaci Vantrel...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>O aplikaci Vantrel</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Přidat složku</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Řízení napájení</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Textová zpráva</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminál</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>Výchozí vlastnosti připojení...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Licenční smlouva...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Licenční smlouva</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Zkontrolovat aktualizace...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>Zkontroluje, zda je k dispozici nová verze</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Nápověda online</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>Obnovit rozložení panelů</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Zobrazit navigaci</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>Zobrazit protokol připojení</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>Správce serverů...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>Správce serverů</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Možnosti...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>Možnosti programu</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Přihlásit se</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Přihlašování...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>Poškozený adresář</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>Adresář „%1“ nelze načíst: jeho soubor i záložní kopie souboru jsou poškozené.

Soubor: %2

Zvolte „Ponechat stranou“, chcete-li soubor ponechat beze změny: adresář zůstane prázdný a nebude ukládán, dokud nebude možné jeho soubor znovu přečíst. Nebo jej nahraďte prázdným adresářem: poškozený soubor se zachová vedle něj pod jiným názvem.</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>Ponechat stranou</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>Nahradit prázdným adresářem</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>Poškozený soubor adresáře „%1“ nelze přesunout stranou. Nic nebylo změněno.</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>Soubory adresářů (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>Exportovat připojení</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>Export připojení do vybraného souboru se nezdařil.</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>Importovat připojení</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>Vybraný soubor není platný adresář.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Chyba adresáře.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Obnovit nastavení</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>Testovací text</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>Přihlašování k %1</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Potvrdit odstranění</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>Opravdu chcete odstranit vybrané položky?</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>Akci nelze provést. Přístup odepřen.</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>Synchronizační server je nedostupný, offline nebo odepřel přístup.</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>Potvrdit restart</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>Pro obnovení rozložení panelů je nutné aplikaci restartovat. Pokračovat?</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>Import dokončen: přidáno %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n připojení</numerusform>
            <numerusform>%n připojení</numerusform>
            <numerusform>%n připojení</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n složka</numerusform>
            <numerusform>%n složky</numerusform>
            <numerusform>%n složek</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>Chyba adresáře.</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>Akci nelze provést. Synchronizační server je nedostupný nebo offline.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Přístup odepřen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Tuto zprávu již nezobrazovat</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Další informace</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>Je k dispozici nová verze. Otevřít stránku ke stažení?</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>Nelze zjistit, zda je k dispozici nová verze.</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>Při kontrole aktualizací došlo k neznámé chybě.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Máte nejnovější verzi.</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>Nepodařilo se spustit žádný webový prohlížeč. Nová verze je k dispozici na adrese %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Feedback</source>
        <translation>Zpětná vazba</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Autorská práva</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. Všechna práva vyhrazena.</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Licenční smlouva...</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Knihovny</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O aplikaci %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Webové stránky: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>Verze: %1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>Verze OpenSSL, se kterou bylo sestaveno Qt: %1</translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation>Verze OpenSSL používaná Qt: %1</translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation>Externí verze OpenSSL: %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>Přidat nový adresář</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>Druh adresáře</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Místní</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>Vzdálený (synchronizovaný)</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>Kontejner adresáře</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>Vytvořit nový soubor adresáře</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>Otevřít existující soubor adresáře</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>Dostupné adresáře</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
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
        <translation>Upravit adresář</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>Název adresáře</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umístění</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procházet...</translation>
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
        <translation>Správce adresářů</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>Přidat nový adresář...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>Přidat nový adresář</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>Upravit adresář...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>Upravit adresář</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>Odstranit adresář...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>Odstranit adresář</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>Posunout nahoru...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>Posunout dolů...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>Adresář se stejnou cestou již existuje.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Pozor</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Opravdu chcete odebrat „%1“ ze seznamu?</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>cloudový</translation>
    </message>
    <message>
        <source>local</source>
        <translation>místní</translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation>(soubor nenalezen) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>Soubor tohoto adresáře je poškozený a nebyl načten. Je ponechán stranou beze změny: adresář zůstane prázdný a nebude ukládán, dokud nebude možné jeho soubor znovu přečíst.

Soubor: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminál</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>Vzdálený Host nepodporuje režim terminálu.</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>Ověření</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>Inicializace připojení...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Přístup povolen</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>Zadejte přihlašovací údaje</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>Ověřování certifikátu...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>Ověření přerušeno uživatelem</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>Čekání, až vzdálený uživatel přijme připojení...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>Čekání na vzdálený Host...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>Ověřování pomocí vlastního bezpečnostního serveru...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Ověřování...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Chybné heslo</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>Na vzdálené straně není nastaveno heslo</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>Chybné jednorázové heslo</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>Připojení odmítnuto vzdáleným uživatelem</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>Došlo k chybě ověření zabezpečení systému Windows</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>Neplatné přihlašovací údaje uživatele</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>K Hostu nelze přistoupit v aktuálním kontextu zabezpečení. Zadejte prosím platné přihlašovací údaje</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>Je vyžadováno přihlášení k serveru</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>Server neodpovídá</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>Chyba ověření pomocí vlastního bezpečnostního serveru</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>Došlo k neznámé chybě!</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>Tato metoda ověření není v nastavení vzdáleného Hostu povolena</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>Připojení odmítnuto po vypršení časového limitu</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Příprava...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>Ověření: %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>Na vzdáleném Hostu musí být povolena alespoň jedna metoda ověření.</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>Klíč hostitele neodpovídá klíči, který má Viewer uložen v nastavení. To znamená, že buď správce hostitele klíč změnil, nebo jste se ve skutečnosti připojili k jinému počítači, který se za hostitele vydává.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Pokud jste tuto změnu očekávali a novému klíči důvěřujete, klikněte na „Ano“. Viewer aktualizuje mezipaměť a bude pokračovat v připojování.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Chcete-li pokračovat v připojování bez aktualizace mezipaměti, klikněte na „Ne“.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Chcete-li připojení zcela opustit, klikněte na „Zrušit“. Kliknutí na „Zrušit“ je JEDINÁ zaručeně bezpečná volba.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Uložit nový klíč?</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Nelze se připojit.</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>Proces ověření se nepodařilo inicializovat.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Bezpečnostní upozornění</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Upozornění na certifikát. Možné narušení zabezpečení.</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 Zbývající pokusy: %2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>Příprava %n souboru zkopírovaného na vzdáleném počítači...</numerusform>
            <numerusform>Příprava %n souborů zkopírovaných na vzdáleném počítači...</numerusform>
            <numerusform>Příprava %n souborů zkopírovaných na vzdáleném počítači...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>Přijímání %n souboru zkopírovaného na vzdáleném počítači: %1 z %2</numerusform>
            <numerusform>Přijímání %n souborů zkopírovaných na vzdáleném počítači: %1 z %2</numerusform>
            <numerusform>Přijímání %n souborů zkopírovaných na vzdáleném počítači: %1 z %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>zabírají %1 a volné místo na disku je zde jen %2.</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>zabírají %1, což je více než %2, které lze přijmout najednou.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>„%1“ nelze přijmout (%2).</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>vzdálený počítač nevypsal obsah složky „%1“.</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>jde o více než %1 souborů a složek.</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>jejich složky jsou vnořeny do hloubky více než %1 úrovní.</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>žádný z jejich názvů zde nelze použít.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>název „%1“ zde nelze použít.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>„%1“ zde nelze vytvořit (%2).</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>jejich složku zde nelze vytvořit (%1).</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>nebyly přijaty.</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>Soubory zkopírované na vzdáleném počítači sem nelze vložit: %1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>Adresář %1 nelze načíst z jeho souboru %2. Změny v něm nelze uložit, proto jsou odmítány, dokud nebude poškozený soubor nahrazen.</translation>
    </message>
    <message>
        <source>%1 - Copy</source>
        <translation>%1 - kopie</translation>
    </message>
</context>
<context>
    <name>TConnectionPropertiesForm</name>
    <message>
        <source>Name of connection:</source>
        <translation>Název připojení:</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Přímé připojení</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>IP adresa nebo název DNS:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Připojení přes Internet-ID</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Internet-ID Server:</source>
        <translation>Server Internet-ID:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Změnit...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>Zabezpečení jedním heslem</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Uložit heslo</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>Zabezpečení Vantrel</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Uživatel:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>Metoda ověření:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Jedno heslo</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>Zabezpečení systému Windows</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Vlastní bezpečnostní server</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>Automatické přihlášení (pouze přímá připojení a připojení přes vlastní server)</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>Kontrolovat stav online u přímých připojení</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>Port Hostu:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Použít IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxy server:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádný</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Nastavení proxy...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Režim zobrazení</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Roztažení</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>Celá obrazovka s roztažením</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>Rozšířené posouvání myší</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Zachovat poměr stran</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>Kodek nové generace</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Vyvážený</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>Klasický kodek</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>Formát barev:</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24 bitů (16 777 215 barev)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16 bitů (65 535 barev)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8 bitů (256 barev)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4 bity (16 barev)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>1 bit (2 barvy)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>Omezit FPS</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>Zatemnit obrazovku Hostu</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>Zamknout myš a klávesnici Hostu</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>Vypnout Aero (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>Odebrat tapetu</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>Zachytávat poloprůhledná okna (alpha-blending)</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>Při odpojení zamknout pracovní stanici</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>Při odpojení odhlásit relaci</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentář:</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>Pořadí řazení:</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>Místní ukazatel myši</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>Použít tvar vzdáleného kurzoru pro místní kurzor</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>Nastavit místní kurzor na tečku</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>Použít standardní tvar kurzoru</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>Vykreslování kurzoru vzdáleného počítače</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>Aktivní režim pouze prohlížení</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Vždy</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nikdy</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>Model vstupu z klávesnice</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>Vstup pomocí scan kódů (výchozí)</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>Vstup Unicode</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>Nastavit jako výchozí pro nová připojení</translation>
    </message>
    <message>
        <source> General</source>
        <translation> Obecné</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> Zabezpečení</translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation> Ověření</translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation> Internet-ID</translation>
    </message>
    <message>
        <source> Network</source>
        <translation> Síť</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> Režim vzdálené obrazovky</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> Kodek</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> Další vlastnosti</translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> Kurzor</translation>
    </message>
    <message>
        <source> Keyboard</source>
        <translation> Klávesnice</translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation>Nezměněno</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>Potvrdit obnovení</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>Opravdu chcete obnovit výchozí parametry?</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>Výchozí vlastnosti připojení</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>Vlastnosti: vybraná připojení - %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>Vlastnosti: %1</translation>
    </message>
    <message>
        <source>Internet-ID Server: %1</source>
        <translation>Server Internet-ID: %1</translation>
    </message>
</context>
<context>
    <name>TEventLogView</name>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Zobrazit složku protokolů</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>Stahování souborů</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>Nahrávání souborů</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>Odstraňování souborů</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Nelze navázat spojení pro přenos souborů.</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>Odstraňování: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 z %2 (%3%)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Odkud: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Kam: %1</translation>
    </message>
    <message>
        <source>Speed: %1/s</source>
        <translation>Rychlost: %1/s</translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation>   —   %1 z %2</translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation>Přenos souborů skončil s chybami.</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>Kopírování souborů</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Odkud:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Kam:</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>Aktuální soubor:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Celkem:</translation>
    </message>
    <message>
        <source>Speed: -</source>
        <translation>Rychlost: -</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>TFtpCreateBookmarkForm</name>
    <message>
        <source>Add bookmark</source>
        <translation>Přidat záložku</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Cesta:</translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation>Připojování…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>Vzdálená strana neodpovídá</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Spojení ztraceno</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Přenos souborů</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Změněno</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Tento počítač</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Soubor %1</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>Složka souborů</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>Složku nelze otevřít:
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Nelze navázat spojení pro přenos souborů.</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>Vzdálený počítač neodpověděl.</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>Vzdálený počítač odeslal výpis složky, který nelze přečíst.</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>Vzdálený počítač odepřel přístup ke složce:
%1

Na počítači Mac povolte Hostu nebo Agentovi přístup k souborům: klikněte na jeho ikonu v řádku nabídek a zvolte „System access“.</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation>Společná plocha</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>Program Data</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>Nejprve otevřete zdrojovou a cílovou složku.</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>Nejprve otevřete složku.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Název složky:</translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation>Složku nelze vytvořit.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>Odstranit %n vybranou položku?</numerusform>
            <numerusform>Odstranit %n vybrané položky?</numerusform>
            <numerusform>Odstranit %n vybraných položek?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>Nelze přejmenovat.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Přesunout</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>Spustit jako aktuální uživatel</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>Přistupovat ke vzdálenému systému souborů pod účtem přihlášeného uživatele</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>Spustit jako systém</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>Přistupovat ke vzdálenému systému souborů pod účtem SYSTEM</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>Přidat aktuální složku...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>Spravovat záložky...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>Místní počítač</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>Vzdálený počítač</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>Přejít na kořen (Tento počítač)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 Obnovit</translation>
    </message>
    <message>
        <source>F4 Edit</source>
        <translation>F4 Upravit</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5 Copy</source>
        <translation>F5 Kopírovat</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6 Move</source>
        <translation>F6 Přesunout</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7 NewFolder</source>
        <translation>F7 Nová složka</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8 Delete</source>
        <translation>F8 Odstranit</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Záložky</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <extracomment>%n counts the files, %1 is their total size (&quot;3.5 MB&quot;)</extracomment>
        <translation>
            <numerusform>%n soubor, %1</numerusform>
            <numerusform>%n soubory, %1</numerusform>
            <numerusform>%n souborů, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n, %1</source>
        <translation>
            <numerusform>Vybráno: %n, %1</numerusform>
            <numerusform>Vybráno: %n, %1</numerusform>
            <numerusform>Vybráno: %n, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>Nezkopírováno, protože cíl je samotná položka nebo leží uvnitř ní:
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>Soubor je příliš velký pro úpravy (%1).
Limit velikosti pro úpravy je %2.</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>Tento soubor nelze upravit: jeho název není prostý název souboru.</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>Spojení se vzdáleným počítačem bylo ztraceno.</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>Tyto upravené soubory obsahují změny, které vzdálený počítač ještě nemá:
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>Tato kopírování stále probíhají:
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>Nechat je dokončit, než se okno zavře? Volbou „Ne“ se zastaví.</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>Nahrát změny, než se okno zavře? Volbou „Ne“ zůstanou jen v upravených kopiích.</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>Nahrát změny a nechat kopírování dokončit, než se okno zavře? Volbou „Ne“ zůstanou změny jen v upravených kopiích a kopírování se zastaví.</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>Celý systém souborů („/“) se nekopíruje.</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>Nezkopírováno, protože nejde o soubory ani složky:
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>K „%1“ není přiřazen žádný program: nelze jej otevřít.</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>K „%1“ není přiřazen žádný program: nelze jej otevřít.
Kopie je v umístění %2; změny v ní uložené se nahrají, až bude toto okno znovu aktivní.</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>Změny souboru %1 nebyly nahrány: soubor na vzdáleném počítači si ponechává původní obsah.
Vaše upravená kopie je v umístění %2.</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Tento název nelze použít: název nesmí být „.“ ani „..“ a nesmí obsahovat „/“, „\“ ani znak NUL.</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>Není soubor ani složka, vynecháno: %1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>Nelze zkopírovat odkaz %1: %2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Nelze vytvořit složku %1</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>Nelze přečíst složku %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Nelze přečíst %1</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>Nelze zapsat %1</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>Nezkopírováno, protože cíl je samotná položka nebo leží uvnitř ní: %1</translation>
    </message>
</context>
<context>
    <name>TFtpManageBookmarksForm</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>Spravovat záložky</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
</context>
<context>
    <name>TInternetIdSettingsForm</name>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Vybrat server Internet-ID</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>Použít výchozí server</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Použít IPv6</translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation>Vlastní server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>PIN kód:</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Licenční smlouva</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Uložit heslo</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Uložit heslo</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>Složku nelze vytvořit.</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>Host odeslal položku, která není souborem ani složkou: %1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>Soubor/adresář odstraněn: %1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>Soubor/adresář nenalezen: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>Soubor/adresář nebyl odstraněn: %1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>Host odpověděl neznámou chybou %1: %2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>Host uvedl cestu mimo výběr, přeskočeno: %1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>Adresář vytvořen: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>Nelze vytvořit adresář: %1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>Stahování souboru %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>Soubor „%1“ již existuje. Nahradit jej?</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Přeskočeno: %1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>Soubor bude přepsán: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>Nelze vytvořit soubor: %1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>Nelze nahradit soubor: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>Nelze zapsat soubor: %1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Stahování dokončeno</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Nelze otevřít soubor: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>Neočekávaná odpověď %1 od Hostu</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>Příliš mnoho položek nebo úrovní složek pod %1 (nejvýše %2 položek a %3 úrovní)</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>Výběr obsahuje položku, která není souborem ani složkou: %1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>Nahrávání souboru %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>Adresář nenalezen: %1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>Nahrávání dokončeno</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>Odkaz na složku přeskočen: %1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Nelze přečíst soubor: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Nahradit vše</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Přeskočit</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Přeskočit vše</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>TNewConnectionForm</name>
    <message>
        <source>New connection</source>
        <translation>Nové připojení</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>Název připojení:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP adresa, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; nebo název DNS:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Upřesnit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>TOTPRequestForm</name>
    <message>
        <source>Enter one time password</source>
        <translation>Zadejte jednorázové heslo</translation>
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
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Aktualizace softwaru</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Kontrolovat aktualizace:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nikdy</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Denně</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Týdně</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Měsíčně</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>Poslední kontrola:</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>Příští kontrola:</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>Zkontrolovat aktualizace nyní!</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>Vestavěná oznámení</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>Vypnout automatické načítání oznámení</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>Načíst všechna oznámení</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Jazyk rozhraní:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>Motiv rozhraní:</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Protokol připojení</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>Protokolování chyb</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>Ukládat na disk</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Zobrazit složku protokolů</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>Zálohovat adresář</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Složka záloh</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procházet...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>Zobrazit složku záloh</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> Aktualizace</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Rozhraní</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Záloha</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Podle systému</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systémový</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Změna jazyka se projeví po restartování aplikace.</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>Řízení napájení</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Příjemci</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation>Restartovat vzdálený počítač</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Restartovat v nouzovém režimu</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>Vypnout vzdálený počítač</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>Odhlásit vzdáleného uživatele</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>Zamknout vzdálený počítač</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>Uspat vzdálený počítač</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>Převést vzdálený počítač do režimu hibernace</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>Vypnout vzdálený displej</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>Zapnout vzdálený displej</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>Řízení napájení - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>Použít vybranou akci napájení na %n příjemce?</numerusform>
            <numerusform>Použít vybranou akci napájení na %n příjemce?</numerusform>
            <numerusform>Použít vybranou akci napájení na %n příjemců?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Nastavení proxy</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Použít proxy server</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Typ proxy:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxy server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Proxy server vyžaduje heslo</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizace</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Zadejte adresu proxy serveru.</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>Hlavní okno</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>Normální zobrazení</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>Roztažené zobrazení</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavení...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Plné ovládání</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Odeslat Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>Načíst vzdálenou schránku</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>Nastavit vzdálenou schránku</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>Odeslat schránku jako stisky kláves</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>Odeslat kombinace kláves na vzdálený počítač</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[Ovládání]</translation>
    </message>
    <message>
        <source>[View]</source>
        <translation>[Prohlížení]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitory</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Nabídka</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Režim zobrazení</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>Odeslat klávesy</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>Celá plocha</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (primární)</translation>
    </message>
</context>
<context>
    <name>TRenderFrame</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Spojení bylo přerušeno. Opětovné připojování...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TSimpleUpgradeForm</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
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
        <translation>Název:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Použít IPv6</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>Otisk certifikátu:</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Upravit server: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Nový server</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Správce serverů</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Přidat...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Upravit...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Pozor</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Opravdu chcete odebrat „%1“ ze seznamu?</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>Seznam adresářů</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation>Přeskočit zaškrtnuté</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>Přihlásit se</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Ověření</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Uložit heslo</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>Přihlašovat automaticky</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>Vyberte server:</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Servery...</translation>
    </message>
</context>
<context>
    <name>TSyncServerWindows</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>Neplatné uživatelské jméno nebo heslo.</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>Chyba veřejného klíče.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Chyba adresáře.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Bezpečnostní upozornění</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Upozornění na certifikát. Možné narušení zabezpečení.</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>Klíč serveru neodpovídá klíči, který má Viewer uložen v nastavení. To znamená, že buď správce serveru klíč změnil, nebo jste se ve skutečnosti připojili k jinému počítači, který se za server vydává.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Pokud jste tuto změnu očekávali a novému klíči důvěřujete, klikněte na „Ano“. Viewer aktualizuje mezipaměť a bude pokračovat v připojování.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Chcete-li pokračovat v připojování bez aktualizace mezipaměti, klikněte na „Ne“.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Chcete-li připojení zcela opustit, klikněte na „Zrušit“. Kliknutí na „Zrušit“ je JEDINÁ zaručeně bezpečná volba.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Uložit nový klíč?</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>Otisk SHA-1: %1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>Je k dispozici nový adresář</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>Na serveru je vám k dispozici nový synchronizovaný adresář. Co chcete udělat?</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>Zobrazit seznam adresářů</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Přeskočit</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>Verze serveru není podporována.</translation>
    </message>
</context>
<context>
    <name>TTerminalForm</name>
    <message>
        <source>%1 - Terminal</source>
        <translation>%1 - Terminál</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Obnovit přiblížení</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Relace</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>Uživatelský kontext</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systémový</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>Aktuální uživatel</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>Účet OS…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>Přihlásit se jménem a heslem účtu na vzdáleném počítači</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminál</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>Příkazový řádek</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>Výchozí shell</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>Účet OS (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>Není přihlášen žádný uživatel</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>Relace zastavena</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restartovat</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nepřipojeno</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Připojování…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>Relace běží</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Spojení ztraceno</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>Autorizace selhala</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>Vzdálený Host nepovoluje přihlášení účtem OS.</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>Vzdálený Host nepodporuje režim terminálu.</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Spojení ukončeno</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>Přihlášení odmítnuto</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>Vzdálený počítač odmítl přihlášení jako „%1“.</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Přihlášení účtem OS</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>Zkontrolujte uživatelské jméno a heslo a pak se přihlaste znovu.</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Přihlášení účtem OS</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>Zadejte uživatelské jméno a heslo účtu na počítači %1.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>Heslo se odesílá Hostu šifrovaným spojením a neukládá se.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Přihlásit se</translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>Textová zpráva</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Příjemci</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>Po odeslání toto okno nezavírat</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>Textová zpráva - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>Odeslat zprávu %n příjemci?</numerusform>
            <numerusform>Odeslat zprávu %n příjemcům?</numerusform>
            <numerusform>Odeslat zprávu %n příjemcům?</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>Nezbyli žádní příjemci. Zavřít okno a zahodit zprávu?</translation>
    </message>
</context>
</TS>
