<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>Adres IP/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>Typ połączenia</translation>
    </message>
    <message id="xvm.addressbook.col.status">
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message id="xvm.addressbook.col.ping">
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message id="xvm.addressbook.col.sort-order">
        <source>Sort order</source>
        <translation>Kolejność sortowania</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>Automatyczne logowanie</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>Ostatni adres IP</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>System</translation>
    </message>
    <message id="xvm.su.state-queued">
        <source>Queued</source>
        <translation>W kolejce</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>Pominięto: Agent</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>Pominięto: aktualny</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>Logowanie...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>Wysyłanie...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>Oczekiwanie na Hosta... pozostało %1</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>Zaktualizowano</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>Nie zaktualizowano</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>Brak odpowiedzi</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>Nie można połączyć</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>połączenie usunięte z książki adresowej</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>Agenty aktualizuje się przez pobranie nowego pliku</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>już %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>łączenie; Host pobiera pakiet podczas wykonywania polecenia</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>logowanie w celu wysłania polecenia</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>uwierzytelnianie nie powiodło się, polecenia nie wysłano</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>Host offline, polecenia nie wysłano</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>logowanie nie zostało ukończone, polecenia nie wysłano</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>utracono połączenie, polecenia nie dostarczono</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>polecenie dostarczone o %1, Host instaluje aktualizację</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>polecenie wysłane o %1, połączenie zerwane (Host prawdopodobnie instaluje aktualizację)</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>Host jest nadal online z wersją %1</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>Host przeszedł w tryb offline (instalacja)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>Host uruchomił się ponownie, ale po %2 min nadal zgłasza %1: sprawdź dziennik Hosta</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>Host online z wersją %1 po %2 min, nie przeszedł w tryb offline: sprawdź na Hoście uprawnienie do zdalnej aktualizacji i dostęp do Internetu</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>brak połączenia przez %1 min od wysłania polecenia</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>zatrzymano przez użytkownika</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>Aktualizacja Hostów</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>rozpoczęto dla Hostów: %1, wersja docelowa %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>zakończono: zaktualizowane %1, nieudane %2, pominięte %3 (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>Raport aktualizacji Hostów</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>Wersja docelowa: %1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>Rozpoczęto %1, zakończono %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>Hosty: %1, zaktualizowane: %2, nieudane: %3, pominięte: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>Połączenie</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>Adres lub ID</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message id="xvm.su.col-result">
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message id="xvm.su.col-details">
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message id="xvm.su.caption">
        <source>Update Hosts</source>
        <translation>Aktualizacja Hostów</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>Wybierz Hosty</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>Aktualizacja Hostów</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>Wybierz Hosty do aktualizacji do wersji %1</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>Wybierz Hosty do aktualizacji</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>Pokaż aktualne Hosty</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>Pokaż Hosty offline</translation>
    </message>
    <message id="xvm.su.col-os">
        <source>OS</source>
        <translation>System</translation>
    </message>
    <message id="xvm.su.col-status">
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message id="xvm.su.col-note">
        <source>Note</source>
        <translation>Uwaga</translation>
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
        <translation>Nieznana wersja</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>Nieaktualny</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>Aktualny</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>Wybrano: %1 z %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>Zaznacz wybrane</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>Odznacz wybrane</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>Wybierz co najmniej jednego Hosta.</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>Nie można sprawdzić bieżącej wersji Hosta. Sprawdź połączenie z Internetem i spróbuj ponownie.</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>Aktualizacja Hostów do wersji %1</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>Ukończono %1 z %2 Hostów, upłynęło %3</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>Każdy Host ma %1 min na powrót do trybu online po otrzymaniu polecenia.</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>Zaktualizowano</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>Wysyłanie</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>Oczekiwanie na Hosta</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>Nieudane</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>W kolejce</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>Nie zaktualizowano</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>Brak odpowiedzi</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>Nie można połączyć</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>Pominięte</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>Aktualizacja będzie kontynuowana po zamknięciu tego okna. Można je ponownie otworzyć poleceniem Zarządzaj &gt; Aktualizuj Hosty.</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>Aktualizacja zakończona</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>Aktualizacja zatrzymana</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>Aktualizacja do wersji Hosta %1 zakończona o %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>Aktualizacja do wersji Hosta %1 zatrzymana o %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>Wysłano do Hostów: %1, pominięto: %2</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>Wymaga uwagi (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>Pominięte (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>Zaktualizowane (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>Ponów nieudane (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>Zaznacz w książce adresowej</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>Aktualizuj kolejne Hosty...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>Kopiuj raport</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>Host nie odpowiada? Zobacz, &lt;a href=&quot;%1&quot;&gt;jak naprawić Hosta, który się nie uruchamia&lt;/a&gt;.</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>Pliki tekstowe (*.txt)|*.txt</translation>
    </message>
</context>
<context>
    <name>ConnectionColumns</name>
    <message>
        <source>Direct</source>
        <translation>Bezpośrednie</translation>
    </message>
    <message>
        <source>Internet-ID: %1</source>
        <translation>Internet-ID: %1</translation>
    </message>
    <message>
        <source>Internet-ID: public</source>
        <translation>Internet-ID: publiczny</translation>
    </message>
    <message>
        <source>Logged on</source>
        <translation>Zalogowany</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>Offline/nieznany</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Okno główne</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Zarządzaj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Książki adresowe</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Dziennik połączeń</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>Dodaj połączenie...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>Dodaje nowe połączenie</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Importuj połączenia...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>Importuje połączenia z pliku</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>Eksportuj połączenia...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>Eksportuje połączenia do pliku</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>Menedżer książek adresowych...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Właściwości...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Właściwości połączenia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Usuń element</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>Aktualizuj Hosty...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Pełna kontrola</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Tylko podgląd</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transfer plików</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>O programie Vantrel...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>O programie Vantrel</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Zarządzanie zasilaniem</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Wiadomość tekstowa</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>Domyślne właściwości połączenia...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Umowa licencyjna...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Umowa licencyjna</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Sprawdź aktualizacje...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>Sprawdza, czy jest dostępna nowa wersja</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Pomoc online</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>Resetuj układ paneli</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Pokaż nawigację</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>Pokaż dziennik połączeń</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>Menedżer serwerów...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>Menedżer serwerów</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opcje...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>Opcje programu</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Wyloguj się</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Logowanie...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>Uszkodzona książka adresowa</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>Nie można wczytać książki adresowej „%1”: jej plik i kopia zapasowa tego pliku są uszkodzone.

Plik: %2

Wybierz „Odłóż na bok”, aby pozostawić plik bez zmian: książka pozostanie pusta i nie będzie zapisywana, dopóki jej pliku nie da się ponownie odczytać. Możesz też zastąpić ją pustą książką: uszkodzony plik zostanie zachowany obok pod inną nazwą.</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>Odłóż na bok</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>Zastąp pustą książką</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>Nie można odłożyć na bok uszkodzonego pliku książki adresowej „%1”. Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>Pliki książek adresowych (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>Eksportuj połączenia</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>Nie udało się wyeksportować połączeń do wybranego pliku.</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>Importuj połączenia</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>Wybrany plik nie jest prawidłową książką adresową.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Błąd książki adresowej.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Resetuj ustawienia</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>Tekst testowy</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>Logowanie na %1</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Potwierdź usunięcie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>Czy na pewno chcesz usunąć zaznaczone elementy?</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>Nie można wykonać operacji. Odmowa dostępu.</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>Serwer synchronizacji jest niedostępny, offline lub odmówił dostępu.</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>Potwierdź ponowne uruchomienie</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>Aby zresetować układ paneli, uruchom ponownie aplikację. Kontynuować?</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>Import zakończony: dodano %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n połączenie</numerusform>
            <numerusform>%n połączenia</numerusform>
            <numerusform>%n połączeń</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n folder</numerusform>
            <numerusform>%n foldery</numerusform>
            <numerusform>%n folderów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>Błąd książki adresowej.</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>Nie można wykonać operacji. Serwer synchronizacji jest niedostępny lub offline.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Odmowa dostępu.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Nie pokazuj ponownie tego komunikatu</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Więcej informacji</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>Dostępna jest nowa wersja. Otworzyć stronę pobierania?</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>Nie można sprawdzić dostępności nowej wersji.</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>Podczas sprawdzania aktualizacji wystąpił nieznany błąd.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Masz najnowszą wersję.</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>Nie udało się uruchomić żadnej przeglądarki internetowej. Nowa wersja jest dostępna pod adresem %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Feedback</source>
        <translation>Opinie</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Prawa autorskie</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Umowa licencyjna...</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Biblioteki</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Strona WWW: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>Wersja: %1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>Wersja OpenSSL użyta do kompilacji Qt: %1</translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation>Wersja OpenSSL używana przez Qt: %1</translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation>Zewnętrzna wersja OpenSSL: %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>Dodaj nową książkę adresową</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>Rodzaj książki adresowej</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokalna</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>Zdalna (synchronizowana)</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>Kontener książki adresowej</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>Utwórz nowy plik książki adresowej</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>Otwórz istniejący plik książki adresowej</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>Dostępne książki adresowe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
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
        <translation>Edytuj książkę adresową</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywna</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>Nazwa książki adresowej</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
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
        <translation>Menedżer książek adresowych</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>Dodaj nową książkę adresową...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>Dodaj nową książkę adresową</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>Edytuj książkę adresową...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>Edytuj książkę adresową</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>Usuń książkę adresową...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>Usuń książkę adresową</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>Przenieś w górę...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Przenieś w górę</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>Przenieś w dół...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przenieś w dół</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>Książka adresowa o tej samej ścieżce już istnieje.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Czy na pewno chcesz usunąć „%1” z listy?</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>w chmurze</translation>
    </message>
    <message>
        <source>local</source>
        <translation>lokalna</translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation>(nie znaleziono pliku) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>Plik tej książki adresowej jest uszkodzony i nie został wczytany. Pozostaje odłożony bez zmian: książka pozostanie pusta i nie będzie zapisywana, dopóki jej pliku nie da się ponownie odczytać.

Plik: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>Zdalny Host nie obsługuje trybu terminala.</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>Uwierzytelnianie</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>Inicjowanie połączenia...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Dostęp przyznany</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>Wprowadź dane logowania</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>Weryfikowanie certyfikatu...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>Uwierzytelnianie przerwane przez użytkownika</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>Oczekiwanie na zaakceptowanie połączenia przez zdalnego użytkownika...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>Oczekiwanie na zdalnego Hosta...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>Uwierzytelnianie przez niestandardowy serwer zabezpieczeń...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Uwierzytelnianie...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>Hasło nie zostało ustawione po stronie zdalnej</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>Nieprawidłowe hasło jednorazowe</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>Połączenie odrzucone przez zdalnego użytkownika</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>Wystąpił błąd uwierzytelniania zabezpieczeń systemu Windows</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Odmowa dostępu</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>Nieprawidłowe dane logowania użytkownika</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>Nie można uzyskać dostępu do Hosta w bieżącym kontekście zabezpieczeń. Wprowadź prawidłowe dane logowania</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>Wymagane zalogowanie do serwera</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>Brak odpowiedzi serwera</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>Błąd uwierzytelniania przez niestandardowy serwer zabezpieczeń</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>Wystąpił nieznany błąd!</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>Ta metoda uwierzytelniania nie jest włączona w ustawieniach zdalnego Hosta</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>Połączenie odrzucone po przekroczeniu limitu czasu</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Przygotowywanie...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>Uwierzytelnianie: %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>Na zdalnym Hoście musi być włączona co najmniej jedna metoda uwierzytelniania.</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>Klucz hosta nie zgadza się z kluczem zapisanym przez Viewer w ustawieniach. Oznacza to, że administrator hosta zmienił klucz albo w rzeczywistości połączono się z innym komputerem, który podszywa się pod hosta.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Jeśli spodziewano się tej zmiany i nowy klucz jest zaufany, kliknij „Tak”, aby zaktualizować pamięć podręczną programu Viewer i kontynuować łączenie.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Jeśli chcesz kontynuować łączenie bez aktualizowania pamięci podręcznej, kliknij „Nie”.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Jeśli chcesz całkowicie zrezygnować z połączenia, kliknij „Anuluj”. Kliknięcie „Anuluj” to JEDYNY wybór, który gwarantuje bezpieczeństwo.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Zapisać nowy klucz?</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Nie można połączyć.</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>Nie udało się zainicjować procesu uwierzytelniania.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Alert bezpieczeństwa</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Ostrzeżenie dotyczące certyfikatu. Możliwe naruszenie bezpieczeństwa.</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 Pozostało prób: %2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>Przygotowywanie %n pliku skopiowanego na komputerze zdalnym...</numerusform>
            <numerusform>Przygotowywanie %n plików skopiowanych na komputerze zdalnym...</numerusform>
            <numerusform>Przygotowywanie %n plików skopiowanych na komputerze zdalnym...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>Odbieranie %n pliku skopiowanego na komputerze zdalnym: %1 z %2</numerusform>
            <numerusform>Odbieranie %n plików skopiowanych na komputerze zdalnym: %1 z %2</numerusform>
            <numerusform>Odbieranie %n plików skopiowanych na komputerze zdalnym: %1 z %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>zajmują %1, a wolnego miejsca na dysku jest tutaj tylko %2.</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>zajmują %1, więcej niż %2, które można odebrać za jednym razem.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>nie udało się odebrać „%1” (%2).</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>komputer zdalny nie wyświetlił zawartości folderu „%1”.</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>obejmują ponad %1 plików i folderów.</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>ich foldery są zagnieżdżone na więcej niż %1 poziomów.</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>żadnej z ich nazw nie można tutaj użyć.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>nazwy „%1” nie można tutaj użyć.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>nie można tutaj utworzyć „%1” (%2).</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>nie można tutaj utworzyć ich folderu (%1).</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>nie zostały odebrane.</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>Plików skopiowanych na komputerze zdalnym nie można tutaj wkleić: %1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>Nie można załadować książki adresowej %1 z jej pliku %2. Zmian w niej nie da się zapisać, dlatego są odrzucane do czasu zastąpienia uszkodzonego pliku.</translation>
    </message>
    <message>
        <source>%1 - Copy</source>
        <translation>%1 - kopia</translation>
    </message>
</context>
<context>
    <name>TConnectionPropertiesForm</name>
    <message>
        <source>Name of connection:</source>
        <translation>Nazwa połączenia:</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Połączenie bezpośrednie</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>Adres IP lub nazwa DNS:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Połączenie przez Internet-ID</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Internet-ID Server:</source>
        <translation>Serwer Internet-ID:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Zmień...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>Zabezpieczenie pojedynczym hasłem</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Zapisz hasło</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>Zabezpieczenia Vantrel</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Użytkownik:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>Metoda uwierzytelniania:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Pojedyncze hasło</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>Zabezpieczenia systemu Windows</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Niestandardowy serwer zabezpieczeń</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Dodatkowe</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>Automatyczne logowanie (tylko połączenia bezpośrednie i przez niestandardowy serwer)</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>Sprawdzaj stan online dla połączeń bezpośrednich</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>Port Hosta:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Używaj IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Serwer proxy:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Ustawienia proxy...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Tryb widoku</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Rozciągnięty</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>Pełny ekran z rozciągnięciem</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>Zaawansowane przewijanie myszą</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>Kodek nowej generacji</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Zrównoważony</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>Kodek klasyczny</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>Format kolorów:</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24 bity (16 777 215 kolorów)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16 bitów (65 535 kolorów)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8 bitów (256 kolorów)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4 bity (16 kolorów)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>1 bit (2 kolory)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>Włącz limit FPS</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>Wygaś ekran Hosta</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>Zablokuj mysz i klawiaturę Hosta</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>Wyłącz Aero (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>Usuń tapetę</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>Przechwytuj okna półprzezroczyste (alpha-blending)</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>Zablokuj stację roboczą po rozłączeniu</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>Wyloguj sesję po rozłączeniu</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentarz:</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>Kolejność sortowania:</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>Lokalny wskaźnik myszy</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>Ustaw kształt zdalnego kursora jako kursor lokalny</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>Ustaw kształt lokalnego kursora na punkt</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>Używaj standardowego kształtu kursora</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>Renderowanie kursora komputera zdalnego</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>Tryb tylko do podglądu aktywny</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Zawsze</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>Model wprowadzania z klawiatury</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>Kody skanowania (domyślnie)</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>Wprowadzanie Unicode</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>Ustaw jako domyślne dla nowych połączeń</translation>
    </message>
    <message>
        <source> General</source>
        <translation> Ogólne</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> Zabezpieczenia</translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation> Uwierzytelnianie</translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation> Internet-ID</translation>
    </message>
    <message>
        <source> Network</source>
        <translation> Sieć</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> Tryb zdalnego ekranu</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> Kodek</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> Właściwości dodatkowe</translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> Kursor</translation>
    </message>
    <message>
        <source> Keyboard</source>
        <translation> Klawiatura</translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation>Nie zmieniono</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>Potwierdź przywrócenie</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>Czy na pewno chcesz przywrócić parametry domyślne?</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>Domyślne właściwości połączenia</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>Właściwości: wybrane połączenia - %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>Właściwości: %1</translation>
    </message>
    <message>
        <source>Internet-ID Server: %1</source>
        <translation>Serwer Internet-ID: %1</translation>
    </message>
</context>
<context>
    <name>TEventLogView</name>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Pokaż folder dzienników</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>Pobieranie plików</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>Wysyłanie plików</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>Usuwanie plików</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Nie można nawiązać połączenia do transferu plików.</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>Usuwanie: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 z %2 (%3%)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Z: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Do: %1</translation>
    </message>
    <message>
        <source>Speed: %1/s</source>
        <translation>Szybkość: %1/s</translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation>   —   %1 z %2</translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation>Transfer plików zakończył się z błędami.</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>Kopiowanie plików</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Z:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>Bieżący plik:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Razem:</translation>
    </message>
    <message>
        <source>Speed: -</source>
        <translation>Szybkość: -</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TFtpCreateBookmarkForm</name>
    <message>
        <source>Add bookmark</source>
        <translation>Dodaj zakładkę</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ścieżka:</translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation>Łączenie…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>Komputer zdalny nie odpowiada</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Utracono połączenie</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Transfer plików</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transfer plików</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmodyfikowano</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mój komputer</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Plik %1</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>Folder plików</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Dysk</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>Nie można otworzyć folderu:
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Nie można nawiązać połączenia do transferu plików.</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>Komputer zdalny nie odpowiedział.</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>Komputer zdalny wysłał listę zawartości folderu, której nie można odczytać.</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>Komputer zdalny odmówił dostępu do folderu:
%1

Na komputerze Mac zezwól Hostowi lub Agentowi na dostęp do plików: kliknij jego ikonę na pasku menu i wybierz „System access”.</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation>Pulpit wspólny</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>Program Data</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>Najpierw otwórz folder źródłowy i folder docelowy.</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>Najpierw otwórz folder.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nazwa folderu:</translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation>Nie można utworzyć folderu.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>Usunąć %n zaznaczony element?</numerusform>
            <numerusform>Usunąć %n zaznaczone elementy?</numerusform>
            <numerusform>Usunąć %n zaznaczonych elementów?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>Nie można zmienić nazwy.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przenieś</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>Uruchom jako bieżący użytkownik</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>Dostęp do zdalnego systemu plików z konta zalogowanego użytkownika</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>Uruchom jako system</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>Dostęp do zdalnego systemu plików z konta SYSTEM</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>Dodaj bieżący folder...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>Zarządzaj zakładkami...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>Komputer lokalny</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>Komputer zdalny</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>Przejdź do katalogu głównego (Mój komputer)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 Odśwież</translation>
    </message>
    <message>
        <source>F4 Edit</source>
        <translation>F4 Edytuj</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5 Copy</source>
        <translation>F5 Kopiuj</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6 Move</source>
        <translation>F6 Przenieś</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7 NewFolder</source>
        <translation>F7 Nowy folder</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8 Delete</source>
        <translation>F8 Usuń</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Zakładki</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <extracomment>%n counts the files, %1 is their total size (&quot;3.5 MB&quot;)</extracomment>
        <translation>
            <numerusform>%n plik, %1</numerusform>
            <numerusform>%n pliki, %1</numerusform>
            <numerusform>%n plików, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n, %1</source>
        <translation>
            <numerusform>Wybrano: %n, %1</numerusform>
            <numerusform>Wybrano: %n, %1</numerusform>
            <numerusform>Wybrano: %n, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>Nie skopiowano, ponieważ miejsce docelowe jest samym elementem lub leży w jego wnętrzu:
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>Plik jest zbyt duży do edycji (%1).
Limit rozmiaru do edycji wynosi %2.</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>Tego pliku nie można edytować: jego nazwa nie jest zwykłą nazwą pliku.</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>Utracono połączenie z komputerem zdalnym.</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>Te edytowane pliki mają zmiany, których komputer zdalny jeszcze nie ma:
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>Te kopiowania wciąż trwają:
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>Pozwolić im się zakończyć przed zamknięciem okna? Po wybraniu „Nie” zostaną zatrzymane.</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>Wysłać zmiany przed zamknięciem okna? Po wybraniu „Nie” pozostaną tylko w edytowanych kopiach.</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>Wysłać zmiany i pozwolić kopiowaniom się zakończyć przed zamknięciem okna? Po wybraniu „Nie” zmiany pozostaną tylko w edytowanych kopiach, a kopiowania zostaną zatrzymane.</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>Cały system plików („/”) nie jest kopiowany.</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>Nie skopiowano, ponieważ nie są ani plikami, ani folderami:
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>Z „%1” nie jest skojarzony żaden program: nie można go otworzyć.</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>Z „%1” nie jest skojarzony żaden program: nie można go otworzyć.
Kopia znajduje się w %2; zapisane w niej zmiany zostaną wysłane, gdy to okno znów stanie się aktywne.</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>Zmiany w %1 nie zostały wysłane: plik na komputerze zdalnym zachowuje dotychczasową zawartość.
Twoja edytowana kopia znajduje się w %2.</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Tej nazwy nie można użyć: nazwa nie może być „.” ani „..” i nie może zawierać „/”, „\” ani znaku NUL.</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>Ani plik, ani folder, pominięto: %1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>Nie można skopiować dowiązania %1: %2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>Nie można odczytać folderu %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Nie można odczytać %1</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>Nie można zapisać %1</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>Nie skopiowano, ponieważ miejsce docelowe jest samym elementem lub leży w jego wnętrzu: %1</translation>
    </message>
</context>
<context>
    <name>TFtpManageBookmarksForm</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>Zarządzaj zakładkami</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
</context>
<context>
    <name>TInternetIdSettingsForm</name>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Wybierz serwer Internet-ID</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>Użyj serwera domyślnego</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Używaj IPv6</translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation>Serwer niestandardowy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>Kod PIN:</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Umowa licencyjna</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Zapisz hasło</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Zapisz hasło</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>Nie można utworzyć folderu.</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>Host wysłał element, który nie jest ani plikiem, ani folderem: %1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>Usunięto plik/katalog: %1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>Nie znaleziono pliku/katalogu: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>Nie usunięto pliku/katalogu: %1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>Host odpowiedział nieznanym błędem %1: %2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>Host wskazał ścieżkę spoza zaznaczenia, pominięto: %1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>Utworzono katalog: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>Nie można utworzyć katalogu: %1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>Pobieranie pliku %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>Plik „%1” już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Pominięto: %1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>Plik zostanie nadpisany: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>Nie można utworzyć pliku: %1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>Nie można zastąpić pliku: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>Nie można zapisać pliku: %1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Pobieranie zakończone</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Nie można otworzyć pliku: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>Nieoczekiwana odpowiedź %1 od Hosta</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>Zbyt wiele elementów lub poziomów folderów poniżej %1 (maksymalnie %2 elementów i %3 poziomów)</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>Zaznaczenie zawiera element, który nie jest ani plikiem, ani folderem: %1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>Wysyłanie pliku %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>Nie znaleziono katalogu: %1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>Wysyłanie zakończone</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>Pominięto dowiązanie do folderu: %1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Zastąp wszystkie</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Pomiń wszystkie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TNewConnectionForm</name>
    <message>
        <source>New connection</source>
        <translation>Nowe połączenie</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>Nazwa połączenia:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adres IP, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; lub nazwa DNS:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TOTPRequestForm</name>
    <message>
        <source>Enter one time password</source>
        <translation>Wprowadź hasło jednorazowe</translation>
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
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Sprawdzaj aktualizacje:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>Ostatnie sprawdzenie:</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>Następne sprawdzenie:</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>Sprawdź aktualizacje teraz!</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>Wbudowane powiadomienia</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>Wyłącz automatyczne pobieranie powiadomień</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>Pobierz wszystkie powiadomienia</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Język interfejsu:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>Motyw interfejsu:</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Dziennik połączeń</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>Rejestrowanie błędów</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>Zapisuj na dysku</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Pokaż folder dzienników</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>Kopia zapasowa książki adresowej</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Katalog kopii zapasowych</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>Pokaż folder kopii zapasowych</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> Aktualizacja</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Kopia zapasowa</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Domyślny systemowy</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Zmiana języka zostanie zastosowana po ponownym uruchomieniu aplikacji.</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>Zarządzanie zasilaniem</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Odbiorcy</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation>Uruchom ponownie komputer zdalny</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Uruchom ponownie w trybie awaryjnym</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>Wyłącz komputer zdalny</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>Wyloguj zdalnego użytkownika</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>Zablokuj komputer zdalny</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>Uśpij komputer zdalny</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>Zahibernuj komputer zdalny</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>Wyłącz zdalny monitor</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>Włącz zdalny monitor</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>Zarządzanie zasilaniem - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>Zastosować wybrane działanie zasilania do %n odbiorcy?</numerusform>
            <numerusform>Zastosować wybrane działanie zasilania do %n odbiorców?</numerusform>
            <numerusform>Zastosować wybrane działanie zasilania do %n odbiorców?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Ustawienia proxy</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Użyj serwera proxy</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Typ proxy:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Serwer proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Serwer proxy wymaga hasła</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autoryzacja</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Podaj adres serwera proxy.</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>Okno główne</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>Widok normalny</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>Widok rozciągnięty</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Pełna kontrola</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Wyślij Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>Pobierz zdalny schowek</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>Ustaw zdalny schowek</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>Wyślij schowek jako naciśnięcia klawiszy</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>Wyślij kombinacje klawiszy do komputera zdalnego</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[Kontrola]</translation>
    </message>
    <message>
        <source>[View]</source>
        <translation>[Podgląd]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitory</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Tryb widoku</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>Wyślij klawisze</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>Cały pulpit</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (główny)</translation>
    </message>
</context>
<context>
    <name>TRenderFrame</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Połączenie zostało przerwane. Ponowne łączenie...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TSimpleUpgradeForm</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Używaj IPv6</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>Odcisk palca certyfikatu:</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Edytuj serwer: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Nowy serwer</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Menedżer serwerów</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Dodaj...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edytuj...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Czy na pewno chcesz usunąć „%1” z listy?</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>Lista książek adresowych</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation>Pomiń zaznaczone</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Uwierzytelnianie</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Zapisz hasło</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>Loguj automatycznie</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>Wybierz serwer:</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Serwery...</translation>
    </message>
</context>
<context>
    <name>TSyncServerWindows</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło.</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>Błąd klucza publicznego.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Błąd książki adresowej.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Alert bezpieczeństwa</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Ostrzeżenie dotyczące certyfikatu. Możliwe naruszenie bezpieczeństwa.</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>Klucz serwera nie zgadza się z kluczem zapisanym przez Viewer w ustawieniach. Oznacza to, że administrator serwera zmienił klucz albo w rzeczywistości połączono się z innym komputerem, który podszywa się pod serwer.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Jeśli spodziewano się tej zmiany i nowy klucz jest zaufany, kliknij „Tak”, aby zaktualizować pamięć podręczną programu Viewer i kontynuować łączenie.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Jeśli chcesz kontynuować łączenie bez aktualizowania pamięci podręcznej, kliknij „Nie”.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Jeśli chcesz całkowicie zrezygnować z połączenia, kliknij „Anuluj”. Kliknięcie „Anuluj” to JEDYNY wybór, który gwarantuje bezpieczeństwo.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Zapisać nowy klucz?</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>Odcisk palca SHA-1: %1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>Dostępna jest nowa książka adresowa</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>Na serwerze jest dostępna dla Ciebie nowa synchronizowana książka adresowa. Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>Pokaż listę książek adresowych</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>Wersja serwera nie jest obsługiwana.</translation>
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
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Resetuj powiększenie</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesja</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Powłoka</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>Kontekst użytkownika</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>Bieżący użytkownik</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>Konto systemu operacyjnego…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>Zaloguj się nazwą użytkownika i hasłem konta na komputerze zdalnym</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>Wiersz polecenia</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>Powłoka domyślna</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>Konto systemu operacyjnego (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>Żaden użytkownik nie jest zalogowany</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>Sesja zatrzymana</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nie połączono</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Łączenie…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>Sesja uruchomiona</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Utracono połączenie</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>Autoryzacja nie powiodła się</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>Zdalny Host nie pozwala na logowanie kontem systemu operacyjnego.</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>Zdalny Host nie obsługuje trybu terminala.</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Połączenie zamknięte</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>Odmówiono logowania</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>Komputer zdalny odmówił logowania jako „%1”.</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Logowanie kontem systemu operacyjnego</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>Sprawdź nazwę użytkownika i hasło, a następnie zaloguj się ponownie.</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Logowanie kontem systemu operacyjnego</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>Wprowadź nazwę użytkownika i hasło konta na komputerze %1.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>Hasło jest wysyłane do Hosta przez szyfrowane połączenie i nie jest zapisywane.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Zaloguj się</translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>Wiadomość tekstowa</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Odbiorcy</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>Nie zamykaj tego okna po wysłaniu</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>Wiadomość tekstowa - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>Wysłać wiadomość do %n odbiorcy?</numerusform>
            <numerusform>Wysłać wiadomość do %n odbiorców?</numerusform>
            <numerusform>Wysłać wiadomość do %n odbiorców?</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>Nie pozostał żaden odbiorca. Zamknąć okno i odrzucić wiadomość?</translation>
    </message>
</context>
</TS>
