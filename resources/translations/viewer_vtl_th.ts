<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>ชื่อ</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>ที่อยู่ IP/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>ชนิดการเชื่อมต่อ</translation>
    </message>
    <message id="xvm.addressbook.col.status">
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message id="xvm.addressbook.col.ping">
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message id="xvm.addressbook.col.sort-order">
        <source>Sort order</source>
        <translation>ลำดับการเรียง</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>เข้าสู่ระบบอัตโนมัติ</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>IP ล่าสุด</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>ผู้ใช้</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>เวอร์ชัน</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>ต้องอัปเดต</translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation>หมายเหตุ</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>ระบบปฏิบัติการ</translation>
    </message>
    <message id="xvm.su.state-queued">
        <source>Queued</source>
        <translation>อยู่ในคิว</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>ข้าม: Agent</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>ข้าม: เป็นเวอร์ชันล่าสุดแล้ว</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>กำลังเข้าสู่ระบบ...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>กำลังส่ง...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>กำลังรอโฮสต์... เหลือ %1</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>อัปเดตแล้ว</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>ไม่ได้อัปเดต</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>ไม่มีการตอบสนอง</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>เชื่อมต่อไม่ได้</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>หยุดแล้ว</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>การเชื่อมต่อถูกลบออกจากสมุดที่อยู่แล้ว</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>Agent จะอัปเดตโดยการดาวน์โหลดไฟล์ใหม่</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>เป็น %1 อยู่แล้ว</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>กำลังเชื่อมต่อ โฮสต์จะดาวน์โหลดแพ็กเกจระหว่างที่คำสั่งทำงาน</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>กำลังเข้าสู่ระบบเพื่อส่งคำสั่ง</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>การยืนยันตัวตนล้มเหลว ไม่ได้ส่งคำสั่ง</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>โฮสต์ออฟไลน์ ไม่ได้ส่งคำสั่ง</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>การเข้าสู่ระบบไม่เสร็จสมบูรณ์ ไม่ได้ส่งคำสั่ง</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>การเชื่อมต่อขาดหาย คำสั่งไปไม่ถึงปลายทาง</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>ส่งคำสั่งถึงปลายทางเมื่อ %1 โฮสต์กำลังติดตั้ง</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>ส่งคำสั่งเมื่อ %1 แล้วการเชื่อมต่อหลุด (โฮสต์น่าจะกำลังติดตั้ง)</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>โฮสต์ยังออนไลน์อยู่ด้วยเวอร์ชัน %1</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>โฮสต์ออฟไลน์ไปแล้ว (กำลังติดตั้ง)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>โฮสต์รีสตาร์ทแล้วแต่ยังรายงานเวอร์ชัน %1 หลังผ่านไป %2 นาที: ดูบันทึกของโฮสต์</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>โฮสต์ออนไลน์ด้วยเวอร์ชัน %1 หลังผ่านไป %2 นาทีโดยไม่เคยออฟไลน์: ตรวจสอบสิทธิ์การอัปเดตระยะไกลและการเข้าถึงอินเทอร์เน็ตบนโฮสต์</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>ไม่มีการเชื่อมต่อเป็นเวลา %1 นาทีหลังส่งคำสั่ง</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>ผู้ใช้สั่งหยุด</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>อัปเดตโฮสต์</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>เริ่มสำหรับโฮสต์ %1 เครื่อง เวอร์ชันเป้าหมาย %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>เสร็จสิ้น: อัปเดตแล้ว %1, ล้มเหลว %2, ข้าม %3 (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>รายงานการอัปเดตโฮสต์</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>เวอร์ชันเป้าหมาย: %1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>เริ่ม %1, เสร็จสิ้น %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>โฮสต์: %1, อัปเดตแล้ว: %2, ล้มเหลว: %3, ข้าม: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>การเชื่อมต่อ</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>เส้นทาง</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>ที่อยู่หรือ ID</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>เวอร์ชัน</translation>
    </message>
    <message id="xvm.su.col-result">
        <source>Result</source>
        <translation>ผลลัพธ์</translation>
    </message>
    <message id="xvm.su.col-details">
        <source>Details</source>
        <translation>รายละเอียด</translation>
    </message>
    <message id="xvm.su.caption">
        <source>Update Hosts</source>
        <translation>อัปเดตโฮสต์</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>เลือกโฮสต์</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>อัปเดตโฮสต์</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>รายงาน</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>เลือกโฮสต์ที่จะอัปเดตเป็นเวอร์ชัน %1</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>เลือกโฮสต์ที่จะอัปเดต</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>แสดงโฮสต์ที่เป็นเวอร์ชันล่าสุดแล้ว</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>แสดงโฮสต์ที่ออฟไลน์</translation>
    </message>
    <message id="xvm.su.col-os">
        <source>OS</source>
        <translation>ระบบปฏิบัติการ</translation>
    </message>
    <message id="xvm.su.col-status">
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message id="xvm.su.col-note">
        <source>Note</source>
        <translation>หมายเหตุ</translation>
    </message>
    <message id="xvm.su.status-online">
        <source>Online</source>
        <translation>ออนไลน์</translation>
    </message>
    <message id="xvm.su.status-offline">
        <source>Offline</source>
        <translation>ออฟไลน์</translation>
    </message>
    <message id="xvm.su.note-unknown">
        <source>Version unknown</source>
        <translation>ไม่ทราบเวอร์ชัน</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>ล้าสมัย</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>เป็นเวอร์ชันล่าสุด</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>ยกเลิกการเลือกทั้งหมด</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>เลือกแล้ว: %1 จาก %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>ทำเครื่องหมายรายการที่เลือก</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>ยกเลิกเครื่องหมายรายการที่เลือก</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>เลือกโฮสต์อย่างน้อยหนึ่งเครื่อง</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>ไม่สามารถตรวจสอบเวอร์ชันปัจจุบันของโฮสต์ได้ ตรวจสอบการเชื่อมต่ออินเทอร์เน็ตแล้วลองอีกครั้ง</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>กำลังอัปเดตโฮสต์เป็นเวอร์ชัน %1</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>โฮสต์เสร็จแล้ว %1 จาก %2 เครื่อง ใช้เวลาไป %3</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>โฮสต์แต่ละเครื่องมีเวลา %1 นาทีในการกลับมาออนไลน์หลังได้รับคำสั่ง</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>อัปเดตแล้ว</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>กำลังส่ง</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>กำลังรอโฮสต์</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>ล้มเหลว</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>อยู่ในคิว</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>ไม่ได้อัปเดต</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>ไม่มีการตอบสนอง</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>เชื่อมต่อไม่ได้</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>ข้าม</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>การอัปเดตจะดำเนินต่อไปแม้คุณปิดหน้าต่างนี้ เปิดอีกครั้งได้จาก จัดการ &gt; อัปเดตโฮสต์</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>การอัปเดตเสร็จสิ้น</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>การอัปเดตถูกหยุด</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>การอัปเดตเป็นโฮสต์เวอร์ชัน %1 เสร็จสิ้นเมื่อ %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>การอัปเดตเป็นโฮสต์เวอร์ชัน %1 หยุดเมื่อ %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>ส่งถึงโฮสต์ %1 เครื่อง, ข้าม %2</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>ต้องตรวจสอบ (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>ข้าม (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>อัปเดตแล้ว (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>ลองรายการที่ล้มเหลวอีกครั้ง (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>เลือกในสมุดที่อยู่</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>อัปเดตโฮสต์เพิ่มเติม...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>คัดลอกรายงาน</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>บันทึกเป็น...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>โฮสต์ไม่ตอบสนองใช่ไหม? ดู &lt;a href=&quot;%1&quot;&gt;วิธีแก้ไขโฮสต์ที่ไม่เริ่มทำงาน&lt;/a&gt;</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>ไฟล์ข้อความ (*.txt)|*.txt</translation>
    </message>
</context>
<context>
    <name>ConnectionColumns</name>
    <message>
        <source>Direct</source>
        <translation>โดยตรง</translation>
    </message>
    <message>
        <source>Internet-ID: %1</source>
        <translation>Internet-ID: %1</translation>
    </message>
    <message>
        <source>Internet-ID: public</source>
        <translation>Internet-ID: สาธารณะ</translation>
    </message>
    <message>
        <source>Logged on</source>
        <translation>เข้าสู่ระบบอยู่</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ออนไลน์</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>ออฟไลน์/ไม่ทราบ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>หน้าต่างหลัก</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>จัดการ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>วิธีใช้</translation>
    </message>
    <message>
        <source>View</source>
        <translation>มุมมอง</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>แถบเครื่องมือ</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>สมุดที่อยู่</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>บันทึกการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>เพิ่มการเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>เพิ่มการเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>นำเข้าการเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>นำเข้าการเชื่อมต่อจากไฟล์</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>ส่งออกการเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>ส่งออกการเชื่อมต่อไปยังไฟล์</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>ตัวจัดการสมุดที่อยู่...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>คุณสมบัติ...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>คุณสมบัติการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>ลบรายการ</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>อัปเดตโฮสต์...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>ออกจากระบบ</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>ควบคุมเต็มรูปแบบ</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>ดูอย่างเดียว</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>เกี่ยวกับ Vantrel...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>เกี่ยวกับ Vantrel</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>เพิ่มโฟลเดอร์</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>การควบคุมพลังงาน</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>ข้อความตัวอักษร</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>เทอร์มินัล</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>คุณสมบัติการเชื่อมต่อเริ่มต้น...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>ข้อตกลงการอนุญาตให้ใช้สิทธิ์...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>ข้อตกลงการอนุญาตให้ใช้สิทธิ์</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>ตรวจหาการอัปเดต...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>ตรวจหาเวอร์ชันใหม่</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>วิธีใช้ออนไลน์</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>รีเซ็ตการจัดวางแผง</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>แสดงแผงนำทาง</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>แสดงบันทึกการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>ตัวจัดการเซิร์ฟเวอร์...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>ตัวจัดการเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>ตัวเลือก...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>ตัวเลือกของโปรแกรม</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>ลงชื่อเข้าใช้</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>ลงชื่อออก</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>กำลังลงชื่อเข้าใช้...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>การดำเนินการชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>สมุดที่อยู่เสียหาย</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>ไม่สามารถโหลดสมุดที่อยู่ &quot;%1&quot; ได้: ทั้งไฟล์และสำเนาสำรองของไฟล์เสียหาย

ไฟล์: %2

เลือก &quot;เก็บแยกไว้&quot; เพื่อปล่อยไฟล์ไว้ตามเดิม: สมุดจะว่างเปล่าและจะไม่ถูกบันทึกจนกว่าจะอ่านไฟล์ได้อีกครั้ง หรือแทนที่ด้วยสมุดว่าง: ไฟล์ที่เสียหายจะถูกเก็บไว้ข้างกันโดยใช้ชื่ออื่น</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>เก็บแยกไว้</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>แทนที่ด้วยสมุดว่าง</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>ไม่สามารถย้ายไฟล์ที่เสียหายของสมุดที่อยู่ &quot;%1&quot; ออกไปได้ ไม่มีการเปลี่ยนแปลงใดๆ</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>ไฟล์สมุดที่อยู่ (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>โฟลเดอร์ใหม่</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>ส่งออกการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>ส่งออกการเชื่อมต่อไปยังไฟล์ที่เลือกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>นำเข้าการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>ไฟล์ที่เลือกไม่ใช่สมุดที่อยู่ที่ถูกต้อง</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>สมุดที่อยู่เกิดข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>รีเซ็ตการตั้งค่า</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>ข้อความทดสอบ</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>กำลังลงชื่อเข้าใช้ที่ %1</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>ยืนยันการลบ</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบรายการที่เลือก?</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>ไม่สามารถดำเนินการได้ การเข้าถึงถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>เซิร์ฟเวอร์ซิงค์เข้าถึงไม่ได้ ออฟไลน์ หรือปฏิเสธการเข้าถึง</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>ยืนยันการรีสตาร์ท</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>รีสตาร์ทแอปพลิเคชันเพื่อรีเซ็ตการจัดวางแผง ดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>นำเข้าเสร็จสมบูรณ์: เพิ่ม %1, %2 แล้ว</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n การเชื่อมต่อ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n โฟลเดอร์</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>สมุดที่อยู่เกิดข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>ไม่สามารถดำเนินการได้ เซิร์ฟเวอร์ซิงค์เข้าถึงไม่ได้หรือออฟไลน์</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>การเข้าถึงถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>ไม่ต้องแสดงข้อความนี้อีก</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>ข้อมูลเพิ่มเติม</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>มีเวอร์ชันใหม่ เปิดหน้าดาวน์โหลดหรือไม่?</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>ไม่สามารถตรวจหาเวอร์ชันใหม่ได้</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>เกิดข้อผิดพลาดที่ไม่รู้จักขณะตรวจหาการอัปเดต</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>คุณมีเวอร์ชันล่าสุดแล้ว</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>ไม่สามารถเปิดเว็บเบราว์เซอร์ใดได้ ดาวน์โหลดเวอร์ชันใหม่ได้ที่ %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Feedback</source>
        <translation>ข้อเสนอแนะ</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>ลิขสิทธิ์</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>ลิขสิทธิ์ © 2026 Vantrel สงวนลิขสิทธิ์</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>ข้อตกลงการอนุญาตให้ใช้สิทธิ์...</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>ไลบรารี</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>เกี่ยวกับ %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>เว็บไซต์: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>เวอร์ชัน: %1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>เวอร์ชัน OpenSSL ที่ใช้สร้าง Qt: %1</translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation>เวอร์ชัน OpenSSL ของ Qt: %1</translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation>เวอร์ชัน OpenSSL ภายนอก: %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>เพิ่มสมุดที่อยู่ใหม่</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>ชนิดสมุดที่อยู่</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>ระยะไกล (ซิงค์)</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>ที่เก็บสมุดที่อยู่</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>สร้างไฟล์สมุดที่อยู่ใหม่</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>เปิดไฟล์สมุดที่อยู่ที่มีอยู่</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>สมุดที่อยู่ที่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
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
        <translation>แก้ไขสมุดที่อยู่</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>ใช้งานอยู่</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>ชื่อสมุดที่อยู่</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>ตำแหน่ง</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>เรียกดู...</translation>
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
        <translation>ตัวจัดการสมุดที่อยู่</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ชนิด</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>เส้นทาง</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>เครื่องมือ</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>เพิ่มสมุดที่อยู่ใหม่...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>เพิ่มสมุดที่อยู่ใหม่</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>แก้ไขสมุดที่อยู่...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>แก้ไขสมุดที่อยู่</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>ลบสมุดที่อยู่...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>ลบสมุดที่อยู่</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>เลื่อนขึ้น...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>เลื่อนขึ้น</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>เลื่อนลง...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>เลื่อนลง</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>มีสมุดที่อยู่ที่ใช้เส้นทางเดียวกันอยู่แล้ว</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>โปรดทราบ</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการเอา &quot;%1&quot; ออกจากรายการ?</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>คลาวด์</translation>
    </message>
    <message>
        <source>local</source>
        <translation>ภายในเครื่อง</translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation>(ไม่พบไฟล์) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>ไฟล์ของสมุดที่อยู่นี้เสียหายและไม่ได้ถูกโหลด ไฟล์ถูกเก็บแยกไว้โดยไม่มีการเปลี่ยนแปลง: สมุดจะว่างเปล่าและจะไม่ถูกบันทึกจนกว่าจะอ่านไฟล์ได้อีกครั้ง

ไฟล์: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>เทอร์มินัล</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>โฮสต์ระยะไกลไม่รองรับโหมดเทอร์มินัล</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>ฟอร์มยืนยันตัวตน</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>กำลังเริ่มต้นการเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>ได้รับสิทธิ์การเข้าถึง</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>โปรดป้อนข้อมูลประจำตัวสำหรับการเข้าถึง</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>กำลังตรวจสอบใบรับรอง...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>ผู้ใช้ขัดจังหวะการยืนยันตัวตน</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>กำลังรอให้ผู้ใช้ระยะไกลยอมรับการเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>กำลังรอโฮสต์ระยะไกล...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>การยืนยันตัวตนด้วยความปลอดภัยของเซิร์ฟเวอร์แบบกำหนดเอง...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>กำลังยืนยันตัวตน...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>รหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>ไม่ได้ตั้งรหัสผ่านไว้ที่ฝั่งระยะไกล</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>รหัสผ่านแบบใช้ครั้งเดียวไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>ผู้ใช้ระยะไกลปฏิเสธการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>เกิดข้อผิดพลาดในการยืนยันตัวตนด้วยความปลอดภัยของ Windows</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>การเข้าถึงถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>ข้อมูลประจำตัวผู้ใช้ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>ไม่สามารถเข้าถึงโฮสต์ด้วยบริบทความปลอดภัยปัจจุบัน โปรดป้อนข้อมูลประจำตัวที่ถูกต้อง</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>ต้องลงชื่อเข้าใช้เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>ไม่มีการตอบสนองจากเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>ข้อผิดพลาดในการยืนยันตัวตนด้วยความปลอดภัยของเซิร์ฟเวอร์แบบกำหนดเอง</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>เกิดข้อผิดพลาดที่ไม่รู้จัก!</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>วิธียืนยันตัวตนนี้ไม่ได้เปิดใช้งานในการตั้งค่าของโฮสต์ระยะไกล</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>การเชื่อมต่อถูกปฏิเสธเนื่องจากหมดเวลา</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>กำลังเตรียมการ...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>การยืนยันตัวตน %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>ต้องเปิดใช้งานวิธียืนยันตัวตนอย่างน้อยหนึ่งวิธีบนโฮสต์ระยะไกล</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>คีย์ของโฮสต์ไม่ตรงกับคีย์ที่ Viewer แคชไว้ในการตั้งค่า ซึ่งหมายความว่าผู้ดูแลโฮสต์ได้เปลี่ยนคีย์ หรือคุณได้เชื่อมต่อกับคอมพิวเตอร์เครื่องอื่นที่แอบอ้างเป็นโฮสต์</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>หากคุณคาดว่าจะมีการเปลี่ยนแปลงนี้และเชื่อถือคีย์ใหม่ ให้กด &quot;ใช่&quot; เพื่ออัปเดตแคชของ Viewer และเชื่อมต่อต่อไป</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>หากคุณต้องการเชื่อมต่อต่อไปโดยไม่อัปเดตแคช ให้กด &quot;ไม่&quot;</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>หากคุณต้องการยกเลิกการเชื่อมต่อทั้งหมด ให้กด &quot;ยกเลิก&quot; การกด &quot;ยกเลิก&quot; เป็นทางเลือกเดียวที่ปลอดภัยอย่างแน่นอน</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>บันทึกคีย์ใหม่หรือไม่?</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>เชื่อมต่อไม่ได้</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>เริ่มต้นกระบวนการยืนยันตัวตนไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>การแจ้งเตือนด้านความปลอดภัย</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>คำเตือนเกี่ยวกับใบรับรอง อาจมีการละเมิดความปลอดภัย</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 จำนวนครั้งที่เหลือ: %2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>กำลังเตรียมไฟล์ %n ไฟล์ที่คัดลอกบนคอมพิวเตอร์ระยะไกล...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>กำลังรับไฟล์ %n ไฟล์ที่คัดลอกบนคอมพิวเตอร์ระยะไกล: %1 จาก %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>ไฟล์มีขนาด %1 แต่ที่นี่มีพื้นที่ดิสก์ว่างเพียง %2</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>ไฟล์มีขนาด %1 ซึ่งเกิน %2 ที่รับได้ในครั้งเดียว</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>ไม่สามารถรับ &quot;%1&quot; ได้ (%2)</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>คอมพิวเตอร์ระยะไกลไม่ได้แสดงรายการในโฟลเดอร์ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>มีไฟล์และโฟลเดอร์เกิน %1 รายการ</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>โฟลเดอร์ซ้อนกันลึกเกิน %1 ระดับ</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>ไม่มีชื่อใดที่ใช้ได้ที่นี่</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>ไม่สามารถใช้ชื่อ &quot;%1&quot; ที่นี่ได้</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>ไม่สามารถสร้าง &quot;%1&quot; ที่นี่ได้ (%2)</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์สำหรับไฟล์เหล่านี้ที่นี่ได้ (%1)</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>ไม่ได้รับไฟล์</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>ไม่สามารถวางไฟล์ที่คัดลอกบนคอมพิวเตอร์ระยะไกลที่นี่ได้: %1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>ไม่สามารถโหลดสมุดที่อยู่ %1 จากไฟล์ %2 ได้ เนื่องจากไม่สามารถบันทึกการเปลี่ยนแปลงได้ การเปลี่ยนแปลงจึงถูกปฏิเสธจนกว่าจะแทนที่ไฟล์ที่เสียหาย</translation>
    </message>
    <message>
        <source>%1 - Copy</source>
        <translation>%1 - สำเนา</translation>
    </message>
</context>
<context>
    <name>TConnectionPropertiesForm</name>
    <message>
        <source>Name of connection:</source>
        <translation>ชื่อการเชื่อมต่อ:</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>การเชื่อมต่อโดยตรง</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>ที่อยู่ IP หรือชื่อ DNS:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>การเชื่อมต่อผ่าน Internet-ID</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Internet-ID Server:</source>
        <translation>เซิร์ฟเวอร์ Internet-ID:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>เปลี่ยน...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>ความปลอดภัยแบบรหัสผ่านเดียว</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>บันทึกรหัสผ่าน</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>ความปลอดภัยของ Vantrel</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>ผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>วิธียืนยันตัวตน:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>รหัสผ่านเดียว</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>ความปลอดภัยของ Windows</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>ความปลอดภัยของเซิร์ฟเวอร์แบบกำหนดเอง</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>เพิ่มเติม</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>เข้าสู่ระบบอัตโนมัติ (เฉพาะการเชื่อมต่อโดยตรงและการเชื่อมต่อผ่านเซิร์ฟเวอร์แบบกำหนดเอง)</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>ตรวจสอบสถานะออนไลน์สำหรับการเชื่อมต่อโดยตรง</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>พอร์ตของโฮสต์:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>ใช้ IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>พร็อกซีเซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>การตั้งค่าพร็อกซี...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>โหมดการแสดงผล</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>ยืดภาพ</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>เต็มหน้าจอแบบยืดภาพ</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>การเลื่อนเมาส์ขั้นสูง</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>คงสัดส่วน</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>ตัวแปลงสัญญาณรุ่นใหม่</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>คุณภาพ</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>สมดุล</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>ความเร็ว</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>ตัวแปลงสัญญาณแบบดั้งเดิม</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>รูปแบบสี:</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24 บิต (16 777 215 สี)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16 บิต (65 535 สี)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8 บิต (256 สี)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4 บิต (16 สี)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>1 บิต (2 สี)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>เปิดใช้งานการจำกัด FPS</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>ปิดหน้าจอของโฮสต์</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>ล็อกเมาส์และแป้นพิมพ์ของโฮสต์</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>ปิดใช้งาน Aero (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>เอาภาพพื้นหลังออก</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>จับภาพหน้าต่างแบบโปร่งแสง (alpha-blending)</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>ล็อกเครื่องเมื่อตัดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>ออกจากระบบของการเชื่อมต่อเมื่อตัดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>หมายเหตุ:</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>ลำดับการเรียง:</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>ตัวชี้เมาส์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>ใช้รูปร่างเคอร์เซอร์ระยะไกลกับเคอร์เซอร์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>ตั้งรูปร่างเคอร์เซอร์ภายในเครื่องเป็นจุด</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>ใช้รูปร่างเคอร์เซอร์มาตรฐาน</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>การแสดงเคอร์เซอร์ของคอมพิวเตอร์ระยะไกล</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>เปิดใช้งานโหมดดูอย่างเดียว</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>ทุกครั้ง</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>ไม่เลย</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>รูปแบบการป้อนข้อมูลแป้นพิมพ์</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>ป้อนด้วยสแกนโค้ด (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>ป้อนด้วย Unicode</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>ตั้งเป็นค่าเริ่มต้นสำหรับการเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source> General</source>
        <translation> ทั่วไป</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> ความปลอดภัย</translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation> การยืนยันตัวตน</translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation> Internet-ID</translation>
    </message>
    <message>
        <source> Network</source>
        <translation> เครือข่าย</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> โหมดหน้าจอระยะไกล</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> ตัวแปลงสัญญาณ</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> คุณสมบัติเพิ่มเติม</translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> เคอร์เซอร์</translation>
    </message>
    <message>
        <source> Keyboard</source>
        <translation> แป้นพิมพ์</translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation>ไม่ได้แก้ไข</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>ยืนยันการคืนค่า</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการคืนค่าพารามิเตอร์เริ่มต้น?</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>คุณสมบัติการเชื่อมต่อเริ่มต้น</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>คุณสมบัติ: การเชื่อมต่อที่เลือก - %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>คุณสมบัติ: %1</translation>
    </message>
    <message>
        <source>Internet-ID Server: %1</source>
        <translation>เซิร์ฟเวอร์ Internet-ID: %1</translation>
    </message>
</context>
<context>
    <name>TEventLogView</name>
    <message>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>แสดงโฟลเดอร์บันทึก</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>กำลังดาวน์โหลดไฟล์</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>กำลังอัปโหลดไฟล์</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>กำลังลบไฟล์</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>ไม่สามารถสร้างการเชื่อมต่อสำหรับการถ่ายโอนไฟล์ได้</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>กำลังลบ: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 จาก %2 (%3%)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>จาก: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>ไปยัง: %1</translation>
    </message>
    <message>
        <source>Speed: %1/s</source>
        <translation>ความเร็ว: %1/วินาที</translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation>   —   %1 จาก %2</translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation>การถ่ายโอนไฟล์เสร็จสิ้นแต่มีข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>กำลังคัดลอกไฟล์</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>จาก:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>ไปยัง:</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>ไฟล์ปัจจุบัน:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>ทั้งหมด:</translation>
    </message>
    <message>
        <source>Speed: -</source>
        <translation>ความเร็ว: -</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>TFtpCreateBookmarkForm</name>
    <message>
        <source>Add bookmark</source>
        <translation>เพิ่มบุ๊กมาร์ก</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>ชื่อเรื่อง:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>เส้นทาง:</translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation>กำลังเชื่อมต่อ…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>เชื่อมต่อแล้ว</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>ฝั่งระยะไกลไม่ตอบสนอง</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>การเชื่อมต่อขาดหาย</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ชนิด</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>วันที่แก้ไข</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>คอมพิวเตอร์ของฉัน</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>ไฟล์ %1</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>โฟลเดอร์ไฟล์</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ไดรฟ์</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>ไม่สามารถเปิดโฟลเดอร์:
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>ไม่สามารถสร้างการเชื่อมต่อสำหรับการถ่ายโอนไฟล์ได้</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>คอมพิวเตอร์ระยะไกลไม่ตอบสนอง</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>คอมพิวเตอร์ระยะไกลส่งรายการในโฟลเดอร์ที่ไม่สามารถอ่านได้</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>คอมพิวเตอร์ระยะไกลปฏิเสธการเข้าถึงโฟลเดอร์:
%1

บน Mac ให้อนุญาตโฮสต์หรือ Agent เข้าถึงไฟล์: คลิกไอคอนของโปรแกรมในแถบเมนูแล้วเลือก System access</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>เอกสาร</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>เดสก์ท็อป</translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation>เดสก์ท็อปส่วนกลาง</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>Program Data</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>เปิดโฟลเดอร์ต้นทางและโฟลเดอร์ปลายทางก่อน</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>เปิดโฟลเดอร์ก่อน</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>โฟลเดอร์ใหม่</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>ชื่อโฟลเดอร์:</translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์ได้</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>ลบรายการที่เลือก %n รายการหรือไม่?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>ไม่สามารถเปลี่ยนชื่อได้</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>ย้าย</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>เรียกใช้ในฐานะผู้ใช้ปัจจุบัน</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>เข้าถึงระบบไฟล์ระยะไกลภายใต้บัญชีของผู้ใช้ที่เข้าสู่ระบบอยู่</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>เรียกใช้ในฐานะระบบ</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>เข้าถึงระบบไฟล์ระยะไกลภายใต้บัญชี SYSTEM</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>เพิ่มโฟลเดอร์ปัจจุบัน...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>จัดการบุ๊กมาร์ก...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>คอมพิวเตอร์ภายในเครื่อง</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>คอมพิวเตอร์ระยะไกล</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>ไปข้างหน้า</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>ไปที่ราก (คอมพิวเตอร์ของฉัน)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>เส้นทาง</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 รีเฟรช</translation>
    </message>
    <message>
        <source>F4 Edit</source>
        <translation>F4 แก้ไข</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5 Copy</source>
        <translation>F5 คัดลอก</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6 Move</source>
        <translation>F6 ย้าย</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7 NewFolder</source>
        <translation>F7 โฟลเดอร์ใหม่</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8 Delete</source>
        <translation>F8 ลบ</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>โหมด</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>บุ๊กมาร์ก</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <extracomment>%n counts the files, %1 is their total size (&quot;3.5 MB&quot;)</extracomment>
        <translation>
            <numerusform>%n ไฟล์, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n, %1</source>
        <translation>
            <numerusform>ที่เลือก: %n, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>ไม่ได้คัดลอก เนื่องจากปลายทางคือรายการนั้นเองหรืออยู่ภายในรายการนั้น:
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>ไฟล์มีขนาดใหญ่เกินกว่าจะแก้ไขได้ (%1)
ขนาดสูงสุดที่แก้ไขได้คือ %2</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>ไม่สามารถแก้ไขไฟล์นี้ได้: ชื่อของไฟล์ไม่ใช่ชื่อไฟล์ธรรมดา</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>การเชื่อมต่อกับคอมพิวเตอร์ระยะไกลขาดหาย</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>ไฟล์ที่แก้ไขเหล่านี้มีการเปลี่ยนแปลงที่คอมพิวเตอร์ระยะไกลยังไม่มี:
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>การคัดลอกเหล่านี้ยังทำงานอยู่:
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>ให้ทำงานจนเสร็จก่อนปิดหน้าต่างหรือไม่? หากเลือก &quot;ไม่&quot; การคัดลอกจะถูกหยุด</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>อัปโหลดการเปลี่ยนแปลงก่อนปิดหน้าต่างหรือไม่? หากเลือก &quot;ไม่&quot; การเปลี่ยนแปลงจะอยู่ในสำเนาที่แก้ไขเท่านั้น</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>อัปโหลดการเปลี่ยนแปลงและให้การคัดลอกทำงานจนเสร็จก่อนปิดหน้าต่างหรือไม่? หากเลือก &quot;ไม่&quot; การเปลี่ยนแปลงจะอยู่ในสำเนาที่แก้ไขเท่านั้น และการคัดลอกจะถูกหยุด</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>ไม่คัดลอกระบบไฟล์ทั้งหมด (&quot;/&quot;)</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>ไม่ได้คัดลอก เนื่องจากไม่ใช่ทั้งไฟล์และโฟลเดอร์:
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>ไม่มีโปรแกรมที่เชื่อมโยงกับ &quot;%1&quot;: ไม่สามารถเปิดได้</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>ไม่มีโปรแกรมที่เชื่อมโยงกับ &quot;%1&quot;: ไม่สามารถเปิดได้
สำเนาอยู่ที่ %2 การเปลี่ยนแปลงที่บันทึกไว้ที่นั่นจะถูกอัปโหลดเมื่อหน้าต่างนี้กลับมาทำงานอีกครั้ง</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>ไม่ได้อัปโหลดการเปลี่ยนแปลงของ %1: ไฟล์บนคอมพิวเตอร์ระยะไกลยังคงมีเนื้อหาเดิม
สำเนาที่คุณแก้ไขอยู่ที่ %2</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>ไม่สามารถใช้ชื่อนี้ได้: ชื่อต้องไม่เป็น &quot;.&quot; หรือ &quot;..&quot; และต้องไม่มี &quot;/&quot;, &quot;\&quot; หรืออักขระ NUL</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>ไม่ใช่ไฟล์หรือโฟลเดอร์ จึงข้ามไป: %1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>ไม่สามารถคัดลอกลิงก์ %1: %2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์ %1</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>ไม่สามารถอ่านโฟลเดอร์ %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>ไม่สามารถอ่าน %1</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>ไม่สามารถเขียน %1</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>ไม่ได้คัดลอก เนื่องจากปลายทางคือรายการนั้นเองหรืออยู่ภายในรายการนั้น: %1</translation>
    </message>
</context>
<context>
    <name>TFtpManageBookmarksForm</name>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>เส้นทาง</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>จัดการบุ๊กมาร์ก</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>ขึ้น</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>ลง</translation>
    </message>
</context>
<context>
    <name>TInternetIdSettingsForm</name>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>เลือกเซิร์ฟเวอร์ Internet-ID</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>ใช้เซิร์ฟเวอร์เริ่มต้น</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>ใช้ IPv6</translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation>เซิร์ฟเวอร์แบบกำหนดเอง:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>รหัส PIN:</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>ข้อตกลงการอนุญาตให้ใช้สิทธิ์</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>บันทึกรหัสผ่าน</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>บันทึกรหัสผ่าน</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์ได้</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>โฮสต์ส่งรายการที่ไม่ใช่ทั้งไฟล์และโฟลเดอร์: %1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>ลบไฟล์/ไดเรกทอรีแล้ว: %1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>ไม่พบไฟล์/ไดเรกทอรี: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>ไม่ได้ลบไฟล์/ไดเรกทอรี: %1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>โฮสต์ตอบกลับด้วยข้อผิดพลาดที่ไม่รู้จัก %1: %2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>โฮสต์ระบุเส้นทางที่อยู่นอกรายการที่เลือก จึงข้ามไป: %1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>สร้างไดเรกทอรีแล้ว: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>ไม่สามารถสร้างไดเรกทอรี: %1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>กำลังดาวน์โหลดไฟล์ %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>คำถาม</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>มีไฟล์ &quot;%1&quot; อยู่แล้ว แทนที่หรือไม่?</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>ข้าม: %1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>ไฟล์จะถูกเขียนทับ: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>ไม่สามารถสร้างไฟล์: %1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>ไม่สามารถแทนที่ไฟล์: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>ไม่สามารถเขียนไฟล์: %1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>ดาวน์โหลดเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>ไม่สามารถเปิดไฟล์: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>คำตอบที่ไม่คาดคิด %1 จากโฮสต์</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>รายการหรือระดับโฟลเดอร์ภายใต้ %1 มากเกินไป (ไม่เกิน %2 รายการและ %3 ระดับ)</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>รายการที่เลือกมีรายการที่ไม่ใช่ทั้งไฟล์และโฟลเดอร์: %1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>กำลังอัปโหลดไฟล์ %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>ไม่พบไดเรกทอรี: %1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>อัปโหลดเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>ข้ามลิงก์ไปยังโฟลเดอร์: %1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>ไม่สามารถอ่านไฟล์: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>แทนที่</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>แทนที่ทั้งหมด</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>ข้าม</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>ข้ามทั้งหมด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>TNewConnectionForm</name>
    <message>
        <source>New connection</source>
        <translation>การเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>ชื่อการเชื่อมต่อ:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ที่อยู่ IP, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; หรือชื่อ DNS:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>ขั้นสูง</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>TOTPRequestForm</name>
    <message>
        <source>Enter one time password</source>
        <translation>ป้อนรหัสผ่านแบบใช้ครั้งเดียว</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>ตัวเลือก</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>การอัปเดตซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>ตรวจหาการอัปเดต:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>ไม่เลย</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>ทุกวัน</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>ทุกสัปดาห์</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>ทุกเดือน</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>ตรวจสอบล่าสุด:</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>ตรวจสอบครั้งถัดไป:</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>ตรวจหาการอัปเดตเดี๋ยวนี้!</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>การแจ้งเตือนในตัว</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>ปิดการดึงการแจ้งเตือนอัตโนมัติ</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>ดึงการแจ้งเตือนทั้งหมด</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>ภาษาของส่วนติดต่อ:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>ธีม</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>ธีมของส่วนติดต่อ:</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>บันทึกการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>การบันทึกข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>บันทึกลงดิสก์</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>แสดงโฟลเดอร์บันทึก</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>สำรองสมุดที่อยู่</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>ไดเรกทอรีสำรองข้อมูล</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>เรียกดู...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>แสดงโฟลเดอร์สำรองข้อมูล</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> การอัปเดต</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>ส่วนติดต่อ</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>สำรองข้อมูล</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>ค่าเริ่มต้นของระบบ</translation>
    </message>
    <message>
        <source>System</source>
        <translation>ระบบ</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>สว่าง</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>มืด</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>การเปลี่ยนภาษาจะมีผลหลังจากรีสตาร์ทแอปพลิเคชัน</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>การควบคุมพลังงาน</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>ผู้รับ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>เอาออก</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>การดำเนินการ</translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation>รีสตาร์ทคอมพิวเตอร์ระยะไกล</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>รีบูตในเซฟโหมด</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>ปิดเครื่องคอมพิวเตอร์ระยะไกล</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>นำผู้ใช้ระยะไกลออกจากระบบ</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>ล็อกคอมพิวเตอร์ระยะไกล</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>ให้คอมพิวเตอร์ระยะไกลเข้าสู่โหมดสลีป</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>ให้คอมพิวเตอร์ระยะไกลไฮเบอร์เนต</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>ปิดจอแสดงผลระยะไกล</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>เปิดจอแสดงผลระยะไกล</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>การควบคุมพลังงาน - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>ใช้การดำเนินการด้านพลังงานที่เลือกกับผู้รับ %n รายหรือไม่?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>การตั้งค่าพร็อกซี</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>ใช้พร็อกซีเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>ชนิดพร็อกซี:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>พร็อกซีเซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>พร็อกซีเซิร์ฟเวอร์ต้องใช้รหัสผ่าน</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>การอนุญาต</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>ระบุที่อยู่ของพร็อกซีเซิร์ฟเวอร์</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>หน้าต่างหลัก</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>มุมมองปกติ</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>มุมมองแบบยืดภาพ</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>การตั้งค่า...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>ควบคุมเต็มรูปแบบ</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>ส่ง Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>รับคลิปบอร์ดระยะไกล</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>ตั้งค่าคลิปบอร์ดระยะไกล</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>ส่งคลิปบอร์ดเป็นการกดแป้น</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>ส่งคีย์ผสมไปยังคอมพิวเตอร์ระยะไกล</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[ควบคุม]</translation>
    </message>
    <message>
        <source>[View]</source>
        <translation>[ดู]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>จอภาพ</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>เมนู</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>โหมดการแสดงผล</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>ส่งแป้น</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>เดสก์ท็อปทั้งหมด</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (หลัก)</translation>
    </message>
</context>
<context>
    <name>TRenderFrame</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;การเชื่อมต่อถูกขัดจังหวะ กำลังเชื่อมต่อใหม่...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TSimpleUpgradeForm</name>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Dialog</source>
        <translation>กล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>ชื่อ:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>ที่อยู่:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>ใช้ IPv6</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>ลายนิ้วมือของใบรับรอง:</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>แก้ไขเซิร์ฟเวอร์: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>เซิร์ฟเวอร์ใหม่</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>ตัวจัดการเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ที่อยู่</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>แถบเครื่องมือ</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>เพิ่ม...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>แก้ไข...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>เอาออก</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>โปรดทราบ</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการเอา &quot;%1&quot; ออกจากรายการ?</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>รายการสมุดที่อยู่</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation>ข้ามรายการที่ทำเครื่องหมาย</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>ลงชื่อเข้าใช้</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>การยืนยันตัวตน</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>บันทึกรหัสผ่าน</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>ลงชื่อเข้าใช้โดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>เลือกเซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>เซิร์ฟเวอร์...</translation>
    </message>
</context>
<context>
    <name>TSyncServerWindows</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>ข้อผิดพลาดของคีย์สาธารณะ</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>สมุดที่อยู่เกิดข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>การแจ้งเตือนด้านความปลอดภัย</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>คำเตือนเกี่ยวกับใบรับรอง อาจมีการละเมิดความปลอดภัย</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>คีย์ของเซิร์ฟเวอร์ไม่ตรงกับคีย์ที่ Viewer แคชไว้ในการตั้งค่า ซึ่งหมายความว่าผู้ดูแลเซิร์ฟเวอร์ได้เปลี่ยนคีย์ หรือคุณได้เชื่อมต่อกับคอมพิวเตอร์เครื่องอื่นที่แอบอ้างเป็นเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>หากคุณคาดว่าจะมีการเปลี่ยนแปลงนี้และเชื่อถือคีย์ใหม่ ให้กด &quot;ใช่&quot; เพื่ออัปเดตแคชของ Viewer และเชื่อมต่อต่อไป</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>หากคุณต้องการเชื่อมต่อต่อไปโดยไม่อัปเดตแคช ให้กด &quot;ไม่&quot;</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>หากคุณต้องการยกเลิกการเชื่อมต่อทั้งหมด ให้กด &quot;ยกเลิก&quot; การกด &quot;ยกเลิก&quot; เป็นทางเลือกเดียวที่ปลอดภัยอย่างแน่นอน</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>บันทึกคีย์ใหม่หรือไม่?</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>ลายนิ้วมือ SHA-1: %1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>มีสมุดที่อยู่ใหม่</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>มีสมุดที่อยู่แบบซิงค์ใหม่สำหรับคุณบนเซิร์ฟเวอร์ คุณต้องการทำอะไร?</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>แสดงรายการสมุดที่อยู่</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>ข้าม</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>ไม่รองรับเวอร์ชันของเซิร์ฟเวอร์</translation>
    </message>
</context>
<context>
    <name>TTerminalForm</name>
    <message>
        <source>%1 - Terminal</source>
        <translation>%1 - เทอร์มินัล</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ขยาย</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ย่อ</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>รีเซ็ตการซูม</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>เซสชัน</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>เชลล์</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>บริบทผู้ใช้</translation>
    </message>
    <message>
        <source>System</source>
        <translation>ระบบ</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>ผู้ใช้ปัจจุบัน</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>บัญชีระบบปฏิบัติการ…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>ลงชื่อเข้าใช้ด้วยชื่อผู้ใช้และรหัสผ่านของบัญชีบนคอมพิวเตอร์ระยะไกล</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>View</source>
        <translation>มุมมอง</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>เทอร์มินัล</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>พร้อมท์คำสั่ง</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>เชลล์เริ่มต้น</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>บัญชีระบบปฏิบัติการ (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>ไม่มีผู้ใช้เข้าสู่ระบบอยู่</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>เซสชันหยุดแล้ว</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>รีสตาร์ท</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>ไม่ได้เชื่อมต่อ</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>กำลังเชื่อมต่อ…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>เชื่อมต่อแล้ว</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>เซสชันกำลังทำงาน</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>การเชื่อมต่อขาดหาย</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>การอนุญาตล้มเหลว</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>โฮสต์ระยะไกลไม่อนุญาตให้ลงชื่อเข้าใช้ด้วยบัญชีระบบปฏิบัติการ</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>โฮสต์ระยะไกลไม่รองรับโหมดเทอร์มินัล</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>การเชื่อมต่อถูกปิด</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>การลงชื่อเข้าใช้ถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>คอมพิวเตอร์ระยะไกลปฏิเสธการลงชื่อเข้าใช้ในนาม &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>ลงชื่อเข้าใช้ด้วยบัญชีระบบปฏิบัติการ</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>ตรวจสอบชื่อผู้ใช้และรหัสผ่าน แล้วลงชื่อเข้าใช้อีกครั้ง</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>ลงชื่อเข้าใช้ด้วยบัญชีระบบปฏิบัติการ</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>ป้อนชื่อผู้ใช้และรหัสผ่านของบัญชีบน %1</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>รหัสผ่านจะถูกส่งไปยังโฮสต์ผ่านการเชื่อมต่อที่เข้ารหัสและจะไม่ถูกบันทึก</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>ลงชื่อเข้าใช้</translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>ข้อความตัวอักษร</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>ผู้รับ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>เอาออก</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>ไม่ต้องปิดหน้าต่างนี้หลังจากส่ง</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>ข้อความตัวอักษร - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>ส่งข้อความถึงผู้รับ %n รายหรือไม่?</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>ไม่มีผู้รับเหลืออยู่ ปิดหน้าต่างและละทิ้งข้อความหรือไม่?</translation>
    </message>
</context>
</TS>
