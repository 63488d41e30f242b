<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>Τίτλος</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>Διεύθυνση IP/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>Τύπος σύνδεσης</translation>
    </message>
    <message id="xvm.addressbook.col.status">
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message id="xvm.addressbook.col.ping">
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message id="xvm.addressbook.col.sort-order">
        <source>Sort order</source>
        <translation>Σειρά ταξινόμησης</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>Αυτόματη σύνδεση χρήστη</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>Τελευταία IP</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>Χρήστης</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>Απαιτείται ενημέρωση</translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>ΛΣ</translation>
    </message>
    <message id="xvm.su.state-queued">
        <source>Queued</source>
        <translation>Σε αναμονή</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>Παραλείφθηκε: Agent</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>Παραλείφθηκε: ενημερωμένο</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>Σύνδεση χρήστη...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>Αποστολή...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>Αναμονή για το Host... απομένουν %1</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>Ενημερώθηκε</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>Δεν ενημερώθηκε</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>Καμία απόκριση</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>Αδυναμία σύνδεσης</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>Διακόπηκε</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>η σύνδεση αφαιρέθηκε από το βιβλίο διευθύνσεων</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>Τα Agent ενημερώνονται με τη λήψη νέου αρχείου</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>ήδη %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>σύνδεση σε εξέλιξη· το Host κατεβάζει το πακέτο κατά την εκτέλεση της εντολής</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>σύνδεση χρήστη για την αποστολή της εντολής</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>ο έλεγχος ταυτότητας απέτυχε, η εντολή δεν στάλθηκε</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>το Host είναι εκτός σύνδεσης, η εντολή δεν στάλθηκε</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>η σύνδεση χρήστη δεν ολοκληρώθηκε, η εντολή δεν στάλθηκε</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>η σύνδεση χάθηκε, η εντολή δεν παραδόθηκε</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>η εντολή παραδόθηκε στις %1, το Host κάνει εγκατάσταση</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>η εντολή στάλθηκε στις %1, η σύνδεση διακόπηκε (το Host πιθανότατα κάνει εγκατάσταση)</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>Το Host είναι ακόμη σε σύνδεση με την έκδοση %1</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>Το Host βγήκε εκτός σύνδεσης (εγκατάσταση)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>Το Host επανεκκινήθηκε, αλλά μετά από %2 λεπτά αναφέρει ακόμη %1: δείτε το αρχείο καταγραφής του Host</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>Το Host είναι σε σύνδεση με την έκδοση %1 μετά από %2 λεπτά και δεν βγήκε ποτέ εκτός σύνδεσης: ελέγξτε στο Host την άδεια απομακρυσμένης ενημέρωσης και την πρόσβαση στο Διαδίκτυο</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>καμία σύνδεση για %1 λεπτά μετά την εντολή</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>διακόπηκε από τον χρήστη</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>Ενημέρωση Host</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>ξεκίνησε για %1 Host, έκδοση-στόχος %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>ολοκληρώθηκε: %1 ενημερώθηκαν, %2 απέτυχαν, %3 παραλείφθηκαν (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>Αναφορά ενημέρωσης Host</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>Έκδοση-στόχος: %1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>Έναρξη %1, λήξη %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>Host: %1, ενημερώθηκαν: %2, απέτυχαν: %3, παραλείφθηκαν: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>Σύνδεση</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>Διαδρομή</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>Διεύθυνση ή ID</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message id="xvm.su.col-result">
        <source>Result</source>
        <translation>Αποτέλεσμα</translation>
    </message>
    <message id="xvm.su.col-details">
        <source>Details</source>
        <translation>Λεπτομέρειες</translation>
    </message>
    <message id="xvm.su.caption">
        <source>Update Hosts</source>
        <translation>Ενημέρωση Host</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>Επιλογή Host</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>Ενημέρωση Host</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>Αναφορά</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>Επιλέξτε τα Host που θα ενημερωθούν στην έκδοση %1</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>Επιλέξτε τα Host που θα ενημερωθούν</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>Εμφάνιση ενημερωμένων Host</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>Εμφάνιση Host εκτός σύνδεσης</translation>
    </message>
    <message id="xvm.su.col-os">
        <source>OS</source>
        <translation>ΛΣ</translation>
    </message>
    <message id="xvm.su.col-status">
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message id="xvm.su.col-note">
        <source>Note</source>
        <translation>Σημείωση</translation>
    </message>
    <message id="xvm.su.status-online">
        <source>Online</source>
        <translation>Σε σύνδεση</translation>
    </message>
    <message id="xvm.su.status-offline">
        <source>Offline</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message id="xvm.su.note-unknown">
        <source>Version unknown</source>
        <translation>Άγνωστη έκδοση</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>Παρωχημένο</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>Ενημερωμένο</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>Αποεπιλογή όλων</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>Επιλεγμένα: %1 από %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>Σήμανση επιλεγμένων</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>Αποσήμανση επιλεγμένων</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>Επιλέξτε τουλάχιστον ένα Host.</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>Δεν είναι δυνατός ο έλεγχος της τρέχουσας έκδοσης του Host. Ελέγξτε τη σύνδεση στο Διαδίκτυο και δοκιμάστε ξανά.</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>Ενημέρωση των Host στην έκδοση %1</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>Ολοκληρώθηκαν %1 από %2 Host, πέρασαν %3</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>Κάθε Host έχει %1 λεπτά για να επανέλθει σε σύνδεση μετά την εντολή.</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>Ενημερώθηκε</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>Αποστολή</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>Αναμονή για το Host</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>Απέτυχαν</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>Σε αναμονή</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>Δεν ενημερώθηκε</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>Καμία απόκριση</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>Αδυναμία σύνδεσης</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>Παραλείφθηκαν</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>Η ενημέρωση συνεχίζεται αν κλείσετε αυτό το παράθυρο. Μπορείτε να το ανοίξετε ξανά από το μενού Διαχείριση &gt; Ενημέρωση Host.</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>Η ενημέρωση ολοκληρώθηκε</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>Η ενημέρωση διακόπηκε</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>Η ενημέρωση στην έκδοση Host %1 ολοκληρώθηκε στις %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>Η ενημέρωση στην έκδοση Host %1 διακόπηκε στις %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>Στάλθηκε σε %1 Host, παραλείφθηκαν %2</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>Χρειάζονται προσοχή (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>Παραλείφθηκαν (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>Ενημερώθηκαν (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>Επανάληψη αποτυχημένων (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>Επιλογή στο βιβλίο διευθύνσεων</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>Ενημέρωση περισσότερων Host...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>Αντιγραφή αναφοράς</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>Αποθήκευση ως...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>Το Host δεν αποκρίνεται; Δείτε &lt;a href=&quot;%1&quot;&gt;πώς να διορθώσετε ένα Host που δεν ξεκινά&lt;/a&gt;.</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>Αρχεία κειμένου (*.txt)|*.txt</translation>
    </message>
</context>
<context>
    <name>ConnectionColumns</name>
    <message>
        <source>Direct</source>
        <translation>Άμεση</translation>
    </message>
    <message>
        <source>Internet-ID: %1</source>
        <translation>Internet-ID: %1</translation>
    </message>
    <message>
        <source>Internet-ID: public</source>
        <translation>Internet-ID: δημόσιος</translation>
    </message>
    <message>
        <source>Logged on</source>
        <translation>Συνδεδεμένος χρήστης</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Σε σύνδεση</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>Εκτός σύνδεσης/Άγνωστο</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Κύριο παράθυρο</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Διαχείριση</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Γραμμή εργαλείων</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Βιβλία διευθύνσεων</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Αρχείο καταγραφής συνδέσεων</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>Προσθήκη σύνδεσης...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>Προσθέτει νέα σύνδεση</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Εισαγωγή συνδέσεων...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>Εισάγει συνδέσεις από αρχείο</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>Εξαγωγή συνδέσεων...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>Εξάγει συνδέσεις σε αρχείο</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>Διαχείριση βιβλίων διευθύνσεων...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Ιδιότητες...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Ιδιότητες σύνδεσης</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Διαγραφή στοιχείου</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>Σύνδεση χρήστη</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>Ενημέρωση Host...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Αποσύνδεση χρήστη</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Πλήρης έλεγχος</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Μόνο προβολή</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>Σχετικά με το Vantrel...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>Σχετικά με το Vantrel</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Προσθήκη φακέλου</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Έλεγχος τροφοδοσίας</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Μήνυμα κειμένου</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Τερματικό</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>Προεπιλεγμένες ιδιότητες σύνδεσης...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Άδεια χρήσης...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Άδεια χρήσης</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Έλεγχος για ενημερώσεις...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>Ελέγχει αν υπάρχει νέα έκδοση</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Ηλεκτρονική βοήθεια</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>Επαναφορά διάταξης πλαισίων</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Εμφάνιση πλοήγησης</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>Εμφάνιση αρχείου καταγραφής συνδέσεων</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>Διαχείριση διακομιστών...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>Διαχείριση διακομιστών</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Επιλογές...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>Επιλογές προγράμματος</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Σύνδεση σε εξέλιξη...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>Κατεστραμμένο βιβλίο διευθύνσεων</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>Δεν ήταν δυνατή η φόρτωση του βιβλίου διευθύνσεων «%1»: το αρχείο του και το αντίγραφο ασφαλείας του αρχείου είναι κατεστραμμένα.

Αρχείο: %2

Επιλέξτε «Παραμερισμός» για να μείνει το αρχείο ως έχει: το βιβλίο παραμένει κενό και δεν αποθηκεύεται μέχρι να μπορεί να διαβαστεί ξανά το αρχείο του. Ή αντικαταστήστε το με κενό βιβλίο: το κατεστραμμένο αρχείο διατηρείται δίπλα του με άλλο όνομα.</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>Παραμερισμός</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>Αντικατάσταση με κενό βιβλίο</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>Δεν ήταν δυνατός ο παραμερισμός του κατεστραμμένου αρχείου του βιβλίου διευθύνσεων «%1». Δεν έγινε καμία αλλαγή.</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>Αρχεία βιβλίων διευθύνσεων (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Νέος φάκελος</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>Εξαγωγή συνδέσεων</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>Η εξαγωγή των συνδέσεων στο επιλεγμένο αρχείο απέτυχε.</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>Εισαγωγή συνδέσεων</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>Το επιλεγμένο αρχείο δεν είναι έγκυρο βιβλίο διευθύνσεων.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Σφάλμα βιβλίου διευθύνσεων.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Επαναφορά ρυθμίσεων</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>Δοκιμαστικό κείμενο</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>Σύνδεση στο %1</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Επιβεβαίωση διαγραφής</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε τα επιλεγμένα στοιχεία;</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>Δεν είναι δυνατή η εκτέλεση της ενέργειας. Δεν επιτρέπεται η πρόσβαση.</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>Ο διακομιστής συγχρονισμού δεν είναι προσβάσιμος, είναι εκτός σύνδεσης ή δεν επιτρέπει την πρόσβαση.</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>Επιβεβαίωση επανεκκίνησης</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>Επανεκκινήστε την εφαρμογή για να επαναφέρετε τη διάταξη των πλαισίων. Συνέχεια;</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>Η εισαγωγή ολοκληρώθηκε: προστέθηκαν %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n σύνδεση</numerusform>
            <numerusform>%n συνδέσεις</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n φάκελος</numerusform>
            <numerusform>%n φάκελοι</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>Σφάλμα βιβλίου διευθύνσεων.</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>Δεν είναι δυνατή η εκτέλεση της ενέργειας. Ο διακομιστής συγχρονισμού δεν είναι προσβάσιμος ή είναι εκτός σύνδεσης.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Δεν επιτρέπεται η πρόσβαση.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Να μην εμφανιστεί ξανά αυτό το μήνυμα</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Περισσότερες πληροφορίες</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>Υπάρχει διαθέσιμη νέα έκδοση. Να ανοίξει η σελίδα λήψης;</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>Δεν είναι δυνατός ο έλεγχος για νέα έκδοση.</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>Παρουσιάστηκε άγνωστο σφάλμα κατά τον έλεγχο για ενημερώσεις.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Έχετε την πιο πρόσφατη έκδοση.</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση κάποιου προγράμματος περιήγησης. Η νέα έκδοση διατίθεται στη διεύθυνση %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Feedback</source>
        <translation>Σχόλια</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Πνευματικά δικαιώματα</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. Με την επιφύλαξη παντός δικαιώματος.</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Άδεια χρήσης...</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Βιβλιοθήκες</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Σχετικά με το %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Τοποθεσία web: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>Έκδοση: %1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>Έκδοση OpenSSL κατά τη δημιουργία του Qt: %1</translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation>Έκδοση OpenSSL που χρησιμοποιεί το Qt: %1</translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation>Εξωτερική έκδοση OpenSSL: %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>Προσθήκη νέου βιβλίου διευθύνσεων</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>Είδος βιβλίου διευθύνσεων</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Τοπικό</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>Απομακρυσμένο (συγχρονισμένο)</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>Περιέκτης βιβλίου διευθύνσεων</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>Δημιουργία νέου αρχείου βιβλίου διευθύνσεων</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>Άνοιγμα υπάρχοντος αρχείου βιβλίου διευθύνσεων</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>Διαθέσιμα βιβλία διευθύνσεων</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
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
        <translation>Επεξεργασία βιβλίου διευθύνσεων</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>Όνομα βιβλίου διευθύνσεων</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Τοποθεσία</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Αναζήτηση...</translation>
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
        <translation>Διαχείριση βιβλίων διευθύνσεων</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Τίτλος</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Διαδρομή</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Εργαλεία</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>Προσθήκη νέου βιβλίου διευθύνσεων...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>Προσθήκη νέου βιβλίου διευθύνσεων</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>Επεξεργασία βιβλίου διευθύνσεων...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>Επεξεργασία βιβλίου διευθύνσεων</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>Διαγραφή βιβλίου διευθύνσεων...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>Διαγραφή βιβλίου διευθύνσεων</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>Μετακίνηση επάνω...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Μετακίνηση επάνω</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>Μετακίνηση κάτω...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Μετακίνηση κάτω</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>Υπάρχει ήδη βιβλίο διευθύνσεων με την ίδια διαδρομή.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Προσοχή</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Θέλετε σίγουρα να αφαιρέσετε το «%1» από τη λίστα;</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>νέφος</translation>
    </message>
    <message>
        <source>local</source>
        <translation>τοπικό</translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation>(το αρχείο δεν βρέθηκε) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>Το αρχείο αυτού του βιβλίου διευθύνσεων είναι κατεστραμμένο και δεν φορτώθηκε. Παραμένει παραμερισμένο και αμετάβλητο: το βιβλίο παραμένει κενό και δεν αποθηκεύεται μέχρι να μπορεί να διαβαστεί ξανά το αρχείο του.

Αρχείο: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Τερματικό</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>Το απομακρυσμένο Host δεν υποστηρίζει τη λειτουργία τερματικού.</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>Έλεγχος ταυτότητας</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>Προετοιμασία σύνδεσης...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Η πρόσβαση επιτράπηκε</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>Εισαγάγετε τα διαπιστευτήρια πρόσβασης</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>Επικύρωση πιστοποιητικού...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>Ο έλεγχος ταυτότητας διακόπηκε από τον χρήστη</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>Αναμονή για αποδοχή της σύνδεσης από τον απομακρυσμένο χρήστη...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>Αναμονή για το απομακρυσμένο Host...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>Έλεγχος ταυτότητας μέσω προσαρμοσμένου διακομιστή ασφαλείας...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Έλεγχος ταυτότητας...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Λανθασμένος κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>Δεν έχει οριστεί κωδικός πρόσβασης στην απομακρυσμένη πλευρά</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>Λανθασμένος κωδικός μίας χρήσης</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>Η σύνδεση απορρίφθηκε από τον απομακρυσμένο χρήστη</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>Παρουσιάστηκε σφάλμα ελέγχου ταυτότητας ασφαλείας των Windows</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Δεν επιτρέπεται η πρόσβαση</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>Μη έγκυρα διαπιστευτήρια χρήστη</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>Δεν είναι δυνατή η πρόσβαση στο Host με το τρέχον πλαίσιο ασφαλείας. Εισαγάγετε έγκυρα διαπιστευτήρια</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>Απαιτείται σύνδεση στον διακομιστή</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>Καμία απόκριση από τον διακομιστή</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>Σφάλμα ελέγχου ταυτότητας μέσω προσαρμοσμένου διακομιστή ασφαλείας</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>Παρουσιάστηκε άγνωστο σφάλμα!</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>Αυτή η μέθοδος ελέγχου ταυτότητας δεν είναι ενεργοποιημένη στις ρυθμίσεις του απομακρυσμένου Host</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>Η σύνδεση απορρίφθηκε λόγω λήξης χρονικού ορίου</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Προετοιμασία...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>Έλεγχος ταυτότητας: %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>Πρέπει να είναι ενεργοποιημένη τουλάχιστον μία μέθοδος ελέγχου ταυτότητας στο απομακρυσμένο Host.</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>Το κλειδί του κεντρικού υπολογιστή δεν ταιριάζει με αυτό που έχει αποθηκεύσει το Viewer στις ρυθμίσεις. Αυτό σημαίνει ότι είτε ο διαχειριστής του κεντρικού υπολογιστή άλλαξε το κλειδί είτε έχετε στην πραγματικότητα συνδεθεί σε άλλον υπολογιστή που παριστάνει τον κεντρικό υπολογιστή.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Αν περιμένατε αυτή την αλλαγή και εμπιστεύεστε το νέο κλειδί, πατήστε «Ναι» για να ενημερωθεί η προσωρινή μνήμη του Viewer και να συνεχιστεί η σύνδεση.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Αν θέλετε να συνεχίσετε τη σύνδεση χωρίς να ενημερωθεί η προσωρινή μνήμη, πατήστε «Όχι».</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Αν θέλετε να εγκαταλείψετε εντελώς τη σύνδεση, πατήστε «Άκυρο». Το «Άκυρο» είναι η ΜΟΝΗ εγγυημένα ασφαλής επιλογή.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Αποθήκευση του νέου κλειδιού;</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Αδυναμία σύνδεσης.</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>Η προετοιμασία της διαδικασίας ελέγχου ταυτότητας απέτυχε.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Ειδοποίηση ασφαλείας</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Προειδοποίηση πιστοποιητικού. Πιθανή παραβίαση ασφαλείας.</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 Απομένουν προσπάθειες: %2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>Προετοιμασία %n αρχείου που αντιγράφηκε στον απομακρυσμένο υπολογιστή...</numerusform>
            <numerusform>Προετοιμασία %n αρχείων που αντιγράφηκαν στον απομακρυσμένο υπολογιστή...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>Λήψη %n αρχείου που αντιγράφηκε στον απομακρυσμένο υπολογιστή: %1 από %2</numerusform>
            <numerusform>Λήψη %n αρχείων που αντιγράφηκαν στον απομακρυσμένο υπολογιστή: %1 από %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>καταλαμβάνουν %1 και εδώ υπάρχουν ελεύθερα μόνο %2 στον δίσκο.</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>καταλαμβάνουν %1, περισσότερα από τα %2 που μπορούν να ληφθούν με μία φορά.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>δεν ήταν δυνατή η λήψη του «%1» (%2).</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>ο απομακρυσμένος υπολογιστής δεν έδωσε τα περιεχόμενα του φακέλου «%1».</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>είναι περισσότερα από %1 αρχεία και φάκελοι.</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>οι φάκελοί τους είναι ένθετοι σε βάθος μεγαλύτερο από %1 επίπεδα.</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>κανένα από τα ονόματά τους δεν μπορεί να χρησιμοποιηθεί εδώ.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>το όνομα «%1» δεν μπορεί να χρησιμοποιηθεί εδώ.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>δεν είναι δυνατή η δημιουργία του «%1» εδώ (%2).</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>δεν είναι δυνατή η δημιουργία του φακέλου τους εδώ (%1).</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>δεν ελήφθησαν.</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>Τα αρχεία που αντιγράφηκαν στον απομακρυσμένο υπολογιστή δεν μπορούν να επικολληθούν εδώ: %1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>Δεν ήταν δυνατή η φόρτωση του βιβλίου διευθύνσεων %1 από το αρχείο του %2. Οι αλλαγές σε αυτό δεν μπορούν να αποθηκευτούν, επομένως απορρίπτονται μέχρι να αντικατασταθεί το κατεστραμμένο αρχείο.</translation>
    </message>
    <message>
        <source>%1 - Copy</source>
        <translation>%1 - Αντίγραφο</translation>
    </message>
</context>
<context>
    <name>TConnectionPropertiesForm</name>
    <message>
        <source>Name of connection:</source>
        <translation>Όνομα σύνδεσης:</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Άμεση σύνδεση</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>Διεύθυνση IP ή όνομα DNS:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Σύνδεση μέσω Internet-ID</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Internet-ID Server:</source>
        <translation>Διακομιστής Internet-ID:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Αλλαγή...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>Ασφάλεια με ενιαίο κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Αποθήκευση κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>Ασφάλεια Vantrel</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Χρήστης:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>Μέθοδος ελέγχου ταυτότητας:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Ενιαίος κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>Ασφάλεια των Windows</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Προσαρμοσμένος διακομιστής ασφαλείας</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Πρόσθετα</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>Αυτόματη σύνδεση χρήστη (μόνο άμεσες συνδέσεις και συνδέσεις μέσω προσαρμοσμένου διακομιστή)</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>Έλεγχος κατάστασης σύνδεσης για άμεσες συνδέσεις</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>Θύρα του Host:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Χρήση IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Διακομιστής μεσολάβησης:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>κανένας</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Ρυθμίσεις διακομιστή μεσολάβησης...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Λειτουργία προβολής</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>Πλήρης οθόνη με προσαρμογή</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>Προηγμένη κύλιση ποντικιού</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Διατήρηση αναλογιών</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>Codec νέας γενιάς</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Ποιότητα</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ισορροπία</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Ταχύτητα</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>Κλασικό codec</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>Μορφή χρωμάτων:</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24 bit (16 777 215 χρώματα)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16 bit (65 535 χρώματα)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8 bit (256 χρώματα)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4 bit (16 χρώματα)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>1 bit (2 χρώματα)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>Ενεργοποίηση ορίου FPS</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>Σβήσιμο οθόνης του Host</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>Κλείδωμα ποντικιού και πληκτρολογίου του Host</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>Απενεργοποίηση Aero (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>Κατάργηση ταπετσαρίας</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>Καταγραφή ημιδιαφανών παραθύρων (alpha-blending)</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>Κλείδωμα σταθμού εργασίας όταν τερματίζεται η σύνδεση</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>Αποσύνδεση χρήστη όταν τερματίζεται η σύνδεση</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>Σειρά ταξινόμησης:</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>Τοπικός δείκτης ποντικιού</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>Χρήση του σχήματος του απομακρυσμένου δρομέα για τον τοπικό δρομέα</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>Ορισμός του τοπικού δρομέα σε κουκκίδα</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>Χρήση τυπικού σχήματος δρομέα</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>Απόδοση του δρομέα του απομακρυσμένου υπολογιστή</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>Ενεργή λειτουργία «Μόνο προβολή»</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Πάντα</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ποτέ</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>Μοντέλο εισαγωγής πληκτρολογίου</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>Εισαγωγή με κωδικούς σάρωσης (προεπιλογή)</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>Εισαγωγή Unicode</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>Ορισμός ως προεπιλογής για νέες συνδέσεις</translation>
    </message>
    <message>
        <source> General</source>
        <translation> Γενικά</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> Ασφάλεια</translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation> Έλεγχος ταυτότητας</translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation> Internet-ID</translation>
    </message>
    <message>
        <source> Network</source>
        <translation> Δίκτυο</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> Λειτουργία απομακρυσμένης οθόνης</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> Codec</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> Πρόσθετες ιδιότητες</translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> Δρομέας</translation>
    </message>
    <message>
        <source> Keyboard</source>
        <translation> Πληκτρολόγιο</translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation>Χωρίς αλλαγές</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>Επιβεβαίωση επαναφοράς</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>Θέλετε σίγουρα να επαναφέρετε τις προεπιλεγμένες παραμέτρους;</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>Προεπιλεγμένες ιδιότητες σύνδεσης</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>Ιδιότητες: επιλεγμένες συνδέσεις - %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>Ιδιότητες: %1</translation>
    </message>
    <message>
        <source>Internet-ID Server: %1</source>
        <translation>Διακομιστής Internet-ID: %1</translation>
    </message>
</context>
<context>
    <name>TEventLogView</name>
    <message>
        <source>Clear</source>
        <translation>Εκκαθάριση</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Εμφάνιση φακέλου αρχείων καταγραφής</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>Λήψη αρχείων</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>Αποστολή αρχείων</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>Διαγραφή αρχείων</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία σύνδεσης μεταφοράς αρχείων.</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>Διαγραφή: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 από %2 (%3%)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Από: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Προς: %1</translation>
    </message>
    <message>
        <source>Speed: %1/s</source>
        <translation>Ταχύτητα: %1/s</translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation>   —   %1 από %2</translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation>Η μεταφορά αρχείων ολοκληρώθηκε με σφάλματα.</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>Αντιγραφή αρχείων</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Από:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Προς:</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>Τρέχον αρχείο:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Σύνολο:</translation>
    </message>
    <message>
        <source>Speed: -</source>
        <translation>Ταχύτητα: -</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>TFtpCreateBookmarkForm</name>
    <message>
        <source>Add bookmark</source>
        <translation>Προσθήκη σελιδοδείκτη</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Τίτλος:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Διαδρομή:</translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation>Σύνδεση…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Συνδέθηκε</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>Η απομακρυσμένη πλευρά δεν αποκρίνεται</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Η σύνδεση χάθηκε</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Ο υπολογιστής μου</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Αρχείο %1</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>Φάκελος αρχείων</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Μονάδα δίσκου</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του φακέλου:
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία σύνδεσης μεταφοράς αρχείων.</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>Ο απομακρυσμένος υπολογιστής δεν αποκρίθηκε.</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>Ο απομακρυσμένος υπολογιστής έστειλε λίστα φακέλου που δεν ήταν δυνατό να διαβαστεί.</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>Ο απομακρυσμένος υπολογιστής δεν επέτρεψε την πρόσβαση στον φάκελο:
%1

Σε Mac, επιτρέψτε στο Host ή στο Agent την πρόσβαση στα αρχεία: κάντε κλικ στο εικονίδιό του στη γραμμή μενού και επιλέξτε «System access».</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Έγγραφα</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation>Κοινή επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>Program Data</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>Ανοίξτε πρώτα έναν φάκελο προέλευσης και έναν φάκελο προορισμού.</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>Ανοίξτε πρώτα έναν φάκελο.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Νέος φάκελος</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Όνομα φακέλου:</translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation>Δεν είναι δυνατή η δημιουργία του φακέλου.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>Διαγραφή %n επιλεγμένου στοιχείου;</numerusform>
            <numerusform>Διαγραφή %n επιλεγμένων στοιχείων;</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>Δεν είναι δυνατή η μετονομασία.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Μετακίνηση</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>Εκτέλεση ως τρέχων χρήστης</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>Πρόσβαση στο απομακρυσμένο σύστημα αρχείων με τον λογαριασμό του συνδεδεμένου χρήστη</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>Εκτέλεση ως σύστημα</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>Πρόσβαση στο απομακρυσμένο σύστημα αρχείων με τον λογαριασμό SYSTEM</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>Προσθήκη τρέχοντος φακέλου...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>Διαχείριση σελιδοδεικτών...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>Τοπικός υπολογιστής</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>Απομακρυσμένος υπολογιστής</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Εμπρός</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>Μετάβαση στη ρίζα (Ο υπολογιστής μου)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Διαδρομή</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 Ανανέωση</translation>
    </message>
    <message>
        <source>F4 Edit</source>
        <translation>F4 Επεξεργασία</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5 Copy</source>
        <translation>F5 Αντιγραφή</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6 Move</source>
        <translation>F6 Μετακίνηση</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7 NewFolder</source>
        <translation>F7 Νέος φάκελος</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8 Delete</source>
        <translation>F8 Διαγραφή</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Αρχεία</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Λειτουργία</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Σελιδοδείκτες</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <extracomment>%n counts the files, %1 is their total size (&quot;3.5 MB&quot;)</extracomment>
        <translation>
            <numerusform>%n αρχείο, %1</numerusform>
            <numerusform>%n αρχεία, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n, %1</source>
        <translation>
            <numerusform>Επιλεγμένα: %n, %1</numerusform>
            <numerusform>Επιλεγμένα: %n, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>Δεν αντιγράφηκε, επειδή ο προορισμός είναι το ίδιο το στοιχείο ή βρίσκεται μέσα σε αυτό:
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>Το αρχείο είναι πολύ μεγάλο για επεξεργασία (%1).
Το όριο μεγέθους για επεξεργασία είναι %2.</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>Αυτό το αρχείο δεν μπορεί να υποστεί επεξεργασία: το όνομά του δεν είναι απλό όνομα αρχείου.</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>Η σύνδεση με τον απομακρυσμένο υπολογιστή χάθηκε.</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>Αυτά τα επεξεργασμένα αρχεία έχουν αλλαγές που ο απομακρυσμένος υπολογιστής δεν έχει ακόμη:
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>Αυτές οι αντιγραφές εκτελούνται ακόμη:
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>Να ολοκληρωθούν πριν κλείσει το παράθυρο; Με «Όχι» διακόπτονται.</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>Να αποσταλούν οι αλλαγές πριν κλείσει το παράθυρο; Με «Όχι» παραμένουν μόνο στα επεξεργασμένα αντίγραφα.</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>Να αποσταλούν οι αλλαγές και να ολοκληρωθούν οι αντιγραφές πριν κλείσει το παράθυρο; Με «Όχι» οι αλλαγές παραμένουν μόνο στα επεξεργασμένα αντίγραφα και οι αντιγραφές διακόπτονται.</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>Ολόκληρο το σύστημα αρχείων («/») δεν αντιγράφεται.</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>Δεν αντιγράφηκαν, επειδή δεν είναι ούτε αρχεία ούτε φάκελοι:
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>Κανένα πρόγραμμα δεν έχει συσχετιστεί με το «%1»: δεν μπορεί να ανοίξει.</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>Κανένα πρόγραμμα δεν έχει συσχετιστεί με το «%1»: δεν μπορεί να ανοίξει.
Το αντίγραφο βρίσκεται στο %2· οι αλλαγές που αποθηκεύονται εκεί αποστέλλονται όταν αυτό το παράθυρο γίνει ξανά ενεργό.</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>Οι αλλαγές στο %1 δεν αποστάλθηκαν: το αρχείο στον απομακρυσμένο υπολογιστή διατηρεί το παλιό του περιεχόμενο.
Το επεξεργασμένο αντίγραφό σας βρίσκεται στο %2.</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Αυτό το όνομα δεν μπορεί να χρησιμοποιηθεί: ένα όνομα δεν μπορεί να είναι «.» ή «..» και δεν μπορεί να περιέχει «/», «\» ή χαρακτήρα NUL.</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>Δεν είναι ούτε αρχείο ούτε φάκελος, παραλείφθηκε: %1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>Δεν είναι δυνατή η αντιγραφή του συνδέσμου %1: %2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Δεν είναι δυνατή η δημιουργία του φακέλου %1</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του φακέλου %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του %1</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>Δεν είναι δυνατή η εγγραφή του %1</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>Δεν αντιγράφηκε, επειδή ο προορισμός είναι το ίδιο το στοιχείο ή βρίσκεται μέσα σε αυτό: %1</translation>
    </message>
</context>
<context>
    <name>TFtpManageBookmarksForm</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Διαδρομή</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>Διαχείριση σελιδοδεικτών</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Επάνω</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Κάτω</translation>
    </message>
</context>
<context>
    <name>TInternetIdSettingsForm</name>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Επιλογή διακομιστή Internet-ID</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>Χρήση προεπιλεγμένου διακομιστή</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Χρήση IPv6</translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation>Προσαρμοσμένος διακομιστής:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>Κωδικός PIN:</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Άδεια χρήσης</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Αποθήκευση κωδικού πρόσβασης</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Αποθήκευση κωδικού πρόσβασης</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>Δεν είναι δυνατή η δημιουργία φακέλου.</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>Το Host έστειλε ένα στοιχείο που δεν είναι ούτε αρχείο ούτε φάκελος: %1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>Το αρχείο/ο κατάλογος διαγράφηκε: %1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>Το αρχείο/ο κατάλογος δεν βρέθηκε: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>Το αρχείο/ο κατάλογος δεν διαγράφηκε: %1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>Το Host απάντησε με άγνωστο σφάλμα %1: %2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>Το Host υπέδειξε διαδρομή εκτός της επιλογής, παραλείφθηκε: %1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>Ο κατάλογος δημιουργήθηκε: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>Δεν είναι δυνατή η δημιουργία καταλόγου: %1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>Λήψη αρχείου %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>Το αρχείο «%1» υπάρχει ήδη. Να αντικατασταθεί;</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Παραλείφθηκε: %1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>Το αρχείο θα αντικατασταθεί: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>Δεν είναι δυνατή η δημιουργία αρχείου: %1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>Δεν είναι δυνατή η αντικατάσταση αρχείου: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>Δεν είναι δυνατή η εγγραφή αρχείου: %1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Η λήψη ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Δεν είναι δυνατό το άνοιγμα αρχείου: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>Μη αναμενόμενη απάντηση %1 από το Host</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>Πάρα πολλά στοιχεία ή επίπεδα φακέλων κάτω από το %1 (το πολύ %2 στοιχεία και %3 επίπεδα)</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>Η επιλογή περιέχει στοιχείο που δεν είναι ούτε αρχείο ούτε φάκελος: %1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>Αποστολή αρχείου %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>Ο κατάλογος δεν βρέθηκε: %1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>Η αποστολή ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>Παραλείφθηκε σύνδεσμος προς φάκελο: %1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Δεν είναι δυνατή η ανάγνωση αρχείου: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Αντικατάσταση</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Αντικατάσταση όλων</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Παράλειψη</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Παράλειψη όλων</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>TNewConnectionForm</name>
    <message>
        <source>New connection</source>
        <translation>Νέα σύνδεση</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>Όνομα σύνδεσης:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Διεύθυνση IP, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; ή όνομα DNS:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Για προχωρημένους</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>TOTPRequestForm</name>
    <message>
        <source>Enter one time password</source>
        <translation>Εισαγάγετε τον κωδικό μίας χρήσης</translation>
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
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Ενημέρωση λογισμικού</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Έλεγχος για ενημερώσεις:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ποτέ</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Καθημερινά</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Εβδομαδιαία</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Μηνιαία</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>Τελευταίος έλεγχος:</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>Επόμενος έλεγχος:</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>Έλεγχος για ενημερώσεις τώρα!</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>Ενσωματωμένες ειδοποιήσεις</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>Απενεργοποίηση αυτόματης λήψης ειδοποιήσεων</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>Λήψη όλων των ειδοποιήσεων</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Γλώσσα περιβάλλοντος:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Θέμα</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>Θέμα περιβάλλοντος:</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Αρχείο καταγραφής συνδέσεων</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>Καταγραφή σφαλμάτων</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>Αποθήκευση στον δίσκο</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Εμφάνιση φακέλου αρχείων καταγραφής</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>Αντίγραφο ασφαλείας βιβλίου διευθύνσεων</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Κατάλογος αντιγράφων ασφαλείας</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>Εμφάνιση φακέλου αντιγράφων ασφαλείας</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> Ενημέρωση</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφα ασφαλείας</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Προεπιλογή συστήματος</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Σύστημα</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Φωτεινό</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Σκούρο</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Η αλλαγή γλώσσας θα ισχύσει μετά την επανεκκίνηση της εφαρμογής.</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>Έλεγχος τροφοδοσίας</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Παραλήπτες</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation>Επανεκκίνηση του απομακρυσμένου υπολογιστή</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Επανεκκίνηση σε ασφαλή λειτουργία</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>Τερματισμός λειτουργίας του απομακρυσμένου υπολογιστή</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>Αποσύνδεση του απομακρυσμένου χρήστη</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>Κλείδωμα του απομακρυσμένου υπολογιστή</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>Θέση του απομακρυσμένου υπολογιστή σε αναστολή λειτουργίας</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>Αδρανοποίηση του απομακρυσμένου υπολογιστή</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>Απενεργοποίηση της απομακρυσμένης οθόνης</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>Ενεργοποίηση της απομακρυσμένης οθόνης</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>Έλεγχος τροφοδοσίας - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>Εφαρμογή της επιλεγμένης ενέργειας τροφοδοσίας σε %n παραλήπτη;</numerusform>
            <numerusform>Εφαρμογή της επιλεγμένης ενέργειας τροφοδοσίας σε %n παραλήπτες;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Ρυθμίσεις διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Χρήση διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Τύπος διακομιστή μεσολάβησης:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Διακομιστής μεσολάβησης:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Ο διακομιστής μεσολάβησης απαιτεί κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Εξουσιοδότηση</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Καθορίστε τη διεύθυνση του διακομιστή μεσολάβησης.</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>Κύριο παράθυρο</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>Κανονική προβολή</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>Προβολή με προσαρμογή</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ρυθμίσεις...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Πλήρης έλεγχος</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Αποστολή Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>Λήψη απομακρυσμένου προχείρου</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>Ορισμός απομακρυσμένου προχείρου</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>Αποστολή προχείρου ως πληκτρολογήσεις</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>Αποστολή συνδυασμών πλήκτρων στον απομακρυσμένο υπολογιστή</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[Έλεγχος]</translation>
    </message>
    <message>
        <source>[View]</source>
        <translation>[Προβολή]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Οθόνες</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Μενού</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Λειτουργία προβολής</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>Αποστολή πλήκτρων</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>Ολόκληρη η επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (κύρια)</translation>
    </message>
</context>
<context>
    <name>TRenderFrame</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Η σύνδεση διακόπηκε. Επανασύνδεση...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TSimpleUpgradeForm</name>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Dialog</source>
        <translation>Παράθυρο διαλόγου</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Διεύθυνση:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Χρήση IPv6</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>Αποτύπωμα πιστοποιητικού:</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Επεξεργασία διακομιστή: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Νέος διακομιστής</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Διαχείριση διακομιστών</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Γραμμή εργαλείων</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Προσθήκη...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Επεξεργασία...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Προσοχή</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Θέλετε σίγουρα να αφαιρέσετε το «%1» από τη λίστα;</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>Λίστα βιβλίων διευθύνσεων</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation>Παράλειψη επιλεγμένων</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Έλεγχος ταυτότητας</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Αποθήκευση κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>Αυτόματη σύνδεση</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Διακομιστής</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>Επιλέξτε διακομιστή:</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Διακομιστές...</translation>
    </message>
</context>
<context>
    <name>TSyncServerWindows</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>Μη έγκυρο όνομα χρήστη ή κωδικός πρόσβασης.</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>Σφάλμα δημόσιου κλειδιού.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Σφάλμα βιβλίου διευθύνσεων.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Ειδοποίηση ασφαλείας</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Προειδοποίηση πιστοποιητικού. Πιθανή παραβίαση ασφαλείας.</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>Το κλειδί του διακομιστή δεν ταιριάζει με αυτό που έχει αποθηκεύσει το Viewer στις ρυθμίσεις. Αυτό σημαίνει ότι είτε ο διαχειριστής του διακομιστή άλλαξε το κλειδί είτε έχετε στην πραγματικότητα συνδεθεί σε άλλον υπολογιστή που παριστάνει τον διακομιστή.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Αν περιμένατε αυτή την αλλαγή και εμπιστεύεστε το νέο κλειδί, πατήστε «Ναι» για να ενημερωθεί η προσωρινή μνήμη του Viewer και να συνεχιστεί η σύνδεση.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Αν θέλετε να συνεχίσετε τη σύνδεση χωρίς να ενημερωθεί η προσωρινή μνήμη, πατήστε «Όχι».</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Αν θέλετε να εγκαταλείψετε εντελώς τη σύνδεση, πατήστε «Άκυρο». Το «Άκυρο» είναι η ΜΟΝΗ εγγυημένα ασφαλής επιλογή.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Αποθήκευση του νέου κλειδιού;</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>Αποτύπωμα SHA-1: %1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>Υπάρχει διαθέσιμο νέο βιβλίο διευθύνσεων</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>Ένα νέο συγχρονισμένο βιβλίο διευθύνσεων είναι διαθέσιμο για εσάς στον διακομιστή. Τι θέλετε να κάνετε;</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>Εμφάνιση λίστας βιβλίων διευθύνσεων</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Παράλειψη</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>Η έκδοση του διακομιστή δεν υποστηρίζεται.</translation>
    </message>
</context>
<context>
    <name>TTerminalForm</name>
    <message>
        <source>%1 - Terminal</source>
        <translation>%1 - Τερματικό</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Επαναφορά ζουμ</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Συνεδρία</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Κέλυφος</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>Περιβάλλον χρήστη</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Σύστημα</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>Τρέχων χρήστης</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>Λογαριασμός ΛΣ…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>Σύνδεση με το όνομα χρήστη και τον κωδικό πρόσβασης ενός λογαριασμού στον απομακρυσμένο υπολογιστή</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Τερματικό</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>Γραμμή εντολών</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>Προεπιλεγμένο κέλυφος</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>Λογαριασμός ΛΣ (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>Δεν έχει συνδεθεί κανένας χρήστης</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>Η συνεδρία διακόπηκε</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Επανεκκίνηση</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Δεν υπάρχει σύνδεση</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Σύνδεση…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Συνδέθηκε</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>Η συνεδρία εκτελείται</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Η σύνδεση χάθηκε</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>Η εξουσιοδότηση απέτυχε</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>Το απομακρυσμένο Host δεν επιτρέπει τη σύνδεση με λογαριασμό ΛΣ.</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>Το απομακρυσμένο Host δεν υποστηρίζει τη λειτουργία τερματικού.</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Η σύνδεση έκλεισε</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>Η σύνδεση απορρίφθηκε</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>Ο απομακρυσμένος υπολογιστής απέρριψε τη σύνδεση ως «%1».</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Σύνδεση με λογαριασμό ΛΣ</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>Ελέγξτε το όνομα χρήστη και τον κωδικό πρόσβασης και, στη συνέχεια, συνδεθείτε ξανά.</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Σύνδεση με λογαριασμό ΛΣ</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>Εισαγάγετε το όνομα χρήστη και τον κωδικό πρόσβασης ενός λογαριασμού στο %1.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>Ο κωδικός πρόσβασης αποστέλλεται στο Host μέσω της κρυπτογραφημένης σύνδεσης και δεν αποθηκεύεται.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Σύνδεση</translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>Μήνυμα κειμένου</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Παραλήπτες</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Μήνυμα</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>Να μην κλείνει αυτό το παράθυρο μετά την αποστολή</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>Μήνυμα κειμένου - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>Αποστολή του μηνύματος σε %n παραλήπτη;</numerusform>
            <numerusform>Αποστολή του μηνύματος σε %n παραλήπτες;</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>Δεν απέμεινε κανένας παραλήπτης. Κλείσιμο του παραθύρου και απόρριψη του μηνύματος;</translation>
    </message>
</context>
</TS>
