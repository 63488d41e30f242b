<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>Tiêu đề</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>Địa chỉ IP/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>Loại kết nối</translation>
    </message>
    <message id="xvm.addressbook.col.status">
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message id="xvm.addressbook.col.ping">
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message id="xvm.addressbook.col.sort-order">
        <source>Sort order</source>
        <translation>Thứ tự sắp xếp</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>Tự động đăng nhập</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>IP gần nhất</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>Người dùng</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>Phiên bản</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>Cần cập nhật</translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation>Ghi chú</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>Hệ điều hành</translation>
    </message>
    <message id="xvm.su.state-queued">
        <source>Queued</source>
        <translation>Đang chờ</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>Bỏ qua: Agent</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>Bỏ qua: đã là bản mới nhất</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>Đang đăng nhập...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>Đang gửi...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>Đang chờ Host... còn %1</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>Đã cập nhật</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>Chưa cập nhật</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>Không phản hồi</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>Không thể kết nối</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>kết nối đã bị xóa khỏi sổ địa chỉ</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>Agent được cập nhật bằng cách tải xuống tệp mới</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>đã là %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>đang kết nối; Host tải gói cài đặt xuống trong khi lệnh chạy</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>đang đăng nhập để gửi lệnh</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>xác thực thất bại, chưa gửi lệnh</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>Host ngoại tuyến, chưa gửi lệnh</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>đăng nhập không hoàn tất, chưa gửi lệnh</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>mất kết nối, lệnh chưa được chuyển đến</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>lệnh đã được chuyển đến lúc %1, Host đang cài đặt</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>lệnh đã gửi lúc %1, kết nối bị ngắt (có thể Host đang cài đặt)</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>Host vẫn trực tuyến với %1</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>Host đã ngoại tuyến (đang cài đặt)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>Host đã khởi động lại nhưng vẫn báo %1 sau %2 phút: xem nhật ký của Host</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>Host trực tuyến với %1 sau %2 phút và chưa từng ngoại tuyến: kiểm tra quyền cập nhật từ xa và khả năng truy cập Internet trên Host</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>không có kết nối trong %1 phút sau khi gửi lệnh</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>bị người dùng dừng</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>Cập nhật Host</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>bắt đầu cho %1 Host, phiên bản đích %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>hoàn tất: %1 đã cập nhật, %2 thất bại, %3 bỏ qua (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>Báo cáo cập nhật Host</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>Phiên bản đích: %1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>Bắt đầu %1, kết thúc %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>Host: %1, đã cập nhật: %2, thất bại: %3, bỏ qua: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>Kết nối</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>Đường dẫn</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>Địa chỉ hoặc ID</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>Phiên bản</translation>
    </message>
    <message id="xvm.su.col-result">
        <source>Result</source>
        <translation>Kết quả</translation>
    </message>
    <message id="xvm.su.col-details">
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message id="xvm.su.caption">
        <source>Update Hosts</source>
        <translation>Cập nhật Host</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>Chọn Host</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>Cập nhật Host</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>Báo cáo</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>Chọn các Host cần cập nhật lên phiên bản %1</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>Chọn các Host cần cập nhật</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>Hiện các Host đã là bản mới nhất</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>Hiện các Host ngoại tuyến</translation>
    </message>
    <message id="xvm.su.col-os">
        <source>OS</source>
        <translation>Hệ điều hành</translation>
    </message>
    <message id="xvm.su.col-status">
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message id="xvm.su.col-note">
        <source>Note</source>
        <translation>Ghi chú</translation>
    </message>
    <message id="xvm.su.status-online">
        <source>Online</source>
        <translation>Trực tuyến</translation>
    </message>
    <message id="xvm.su.status-offline">
        <source>Offline</source>
        <translation>Ngoại tuyến</translation>
    </message>
    <message id="xvm.su.note-unknown">
        <source>Version unknown</source>
        <translation>Không rõ phiên bản</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>Đã cũ</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>Mới nhất</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>Bỏ chọn tất cả</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>Đã chọn: %1 / %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>Đánh dấu các mục đã chọn</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>Bỏ đánh dấu các mục đã chọn</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>Hãy chọn ít nhất một Host.</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>Không thể kiểm tra phiên bản Host hiện tại. Hãy kiểm tra kết nối Internet và thử lại.</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>Đang cập nhật các Host lên phiên bản %1</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>Đã xong %1 / %2 Host, đã trôi qua %3</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>Mỗi Host có %1 phút để trực tuyến trở lại sau khi nhận lệnh.</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>Đã cập nhật</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>Đang gửi</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>Đang chờ Host</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>Đang chờ</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>Chưa cập nhật</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>Không phản hồi</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>Không thể kết nối</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>Bỏ qua</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>Quá trình cập nhật vẫn tiếp tục nếu bạn đóng cửa sổ này. Mở lại từ Quản lý &gt; Cập nhật Host.</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>Cập nhật hoàn tất</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>Cập nhật đã dừng</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>Cập nhật lên phiên bản Host %1 đã hoàn tất lúc %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>Cập nhật lên phiên bản Host %1 đã dừng lúc %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>Đã gửi đến %1 Host, bỏ qua %2</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>Cần chú ý (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>Bỏ qua (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>Đã cập nhật (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>Thử lại các mục thất bại (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>Chọn trong sổ địa chỉ</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>Cập nhật thêm Host...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>Sao chép báo cáo</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>Lưu thành...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>Host không phản hồi? Xem &lt;a href=&quot;%1&quot;&gt;cách khắc phục Host không khởi động&lt;/a&gt;.</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>Tệp văn bản (*.txt)|*.txt</translation>
    </message>
</context>
<context>
    <name>ConnectionColumns</name>
    <message>
        <source>Direct</source>
        <translation>Trực tiếp</translation>
    </message>
    <message>
        <source>Internet-ID: %1</source>
        <translation>Internet-ID: %1</translation>
    </message>
    <message>
        <source>Internet-ID: public</source>
        <translation>Internet-ID: công cộng</translation>
    </message>
    <message>
        <source>Logged on</source>
        <translation>Đã đăng nhập</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Trực tuyến</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>Ngoại tuyến/Không xác định</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Cửa sổ chính</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Quản lý</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Xem</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Thanh công cụ</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Sổ địa chỉ</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Nhật ký kết nối</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>Thêm kết nối...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>Thêm kết nối mới</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Nhập kết nối...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>Nhập kết nối từ tệp</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>Xuất kết nối...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>Xuất kết nối ra tệp</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>Trình quản lý sổ địa chỉ...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Thuộc tính...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Thuộc tính kết nối</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Xóa mục</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>Cập nhật Host...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Toàn quyền điều khiển</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Chỉ xem</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>Giới thiệu về Vantrel...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>Giới thiệu về Vantrel</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Thêm thư mục</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Điều khiển nguồn</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Tin nhắn văn bản</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>Thuộc tính kết nối mặc định...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Thỏa thuận cấp phép...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Thỏa thuận cấp phép</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Kiểm tra cập nhật...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>Kiểm tra phiên bản mới</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Trợ giúp trực tuyến</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>Đặt lại bố cục bảng</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Hiện thanh điều hướng</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>Hiện nhật ký kết nối</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>Trình quản lý máy chủ...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>Trình quản lý máy chủ</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Tùy chọn...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>Tùy chọn chương trình</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Đang đăng nhập...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>Hành động tên người dùng</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>Sổ địa chỉ bị hỏng</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>Không thể tải sổ địa chỉ &quot;%1&quot;: cả tệp của sổ lẫn bản sao lưu của tệp đều bị hỏng.

Tệp: %2

Chọn Để riêng để giữ nguyên tệp: sổ sẽ trống và không được lưu cho đến khi đọc lại được tệp của nó. Hoặc thay bằng sổ trống: tệp bị hỏng được giữ lại bên cạnh với tên khác.</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>Để riêng</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>Thay bằng sổ trống</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>Không thể chuyển tệp bị hỏng của sổ địa chỉ &quot;%1&quot; sang chỗ khác. Không có gì thay đổi.</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>Tệp sổ địa chỉ (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tất cả tệp (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Thư mục mới</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>Xuất kết nối</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>Không xuất được kết nối ra tệp đã chọn.</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>Nhập kết nối</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>Tệp đã chọn không phải là sổ địa chỉ hợp lệ.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Lỗi sổ địa chỉ.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Đặt lại cài đặt</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>Văn bản thử</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>Đang đăng nhập vào %1</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Xác nhận xóa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>Bạn có chắc muốn xóa các mục đã chọn không?</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>Không thể thực hiện thao tác. Truy cập bị từ chối.</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>Máy chủ đồng bộ không truy cập được, ngoại tuyến hoặc từ chối truy cập.</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>Xác nhận khởi động lại</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>Khởi động lại ứng dụng để đặt lại bố cục bảng. Tiếp tục?</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>Nhập hoàn tất: đã thêm %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n kết nối</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n thư mục</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>Lỗi sổ địa chỉ.</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>Không thể thực hiện thao tác. Máy chủ đồng bộ không truy cập được hoặc ngoại tuyến.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Truy cập bị từ chối.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Thông tin</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Không hiện lại thông báo này</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Thêm thông tin</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>Đã có phiên bản mới. Mở trang tải xuống?</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>Không thể kiểm tra phiên bản mới.</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>Đã xảy ra lỗi không xác định khi kiểm tra cập nhật.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Bạn đang dùng phiên bản mới nhất.</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>Không thể khởi động trình duyệt web nào. Phiên bản mới được cung cấp tại %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Feedback</source>
        <translation>Phản hồi</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Bản quyền</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Bản quyền © 2026 Vantrel. Bảo lưu mọi quyền.</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Thỏa thuận cấp phép...</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Thư viện</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Giới thiệu về %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Trang web: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>Phiên bản: %1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>Phiên bản OpenSSL khi biên dịch Qt: %1</translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation>Phiên bản OpenSSL của Qt: %1</translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation>Phiên bản OpenSSL bên ngoài: %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>Thêm sổ địa chỉ mới</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>Loại sổ địa chỉ</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Cục bộ</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>Từ xa (đồng bộ)</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>Nơi chứa sổ địa chỉ</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>Tạo tệp sổ địa chỉ mới</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>Mở tệp sổ địa chỉ có sẵn</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>Các sổ địa chỉ hiện có</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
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
        <translation>Sửa sổ địa chỉ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Đang dùng</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>Tên sổ địa chỉ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Duyệt...</translation>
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
        <translation>Trình quản lý sổ địa chỉ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tiêu đề</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Đường dẫn</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Công cụ</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>Thêm sổ địa chỉ mới...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>Thêm sổ địa chỉ mới</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>Sửa sổ địa chỉ...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>Sửa sổ địa chỉ</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>Xóa sổ địa chỉ...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>Xóa sổ địa chỉ</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>Chuyển lên...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Chuyển lên</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>Chuyển xuống...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Chuyển xuống</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>Đã có một sổ địa chỉ với cùng đường dẫn.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Chú ý</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Bạn có chắc muốn gỡ &quot;%1&quot; khỏi danh sách không?</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>đám mây</translation>
    </message>
    <message>
        <source>local</source>
        <translation>cục bộ</translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation>(không tìm thấy tệp) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>Tệp của sổ địa chỉ này bị hỏng và chưa được tải. Tệp được để riêng và giữ nguyên: sổ sẽ trống và không được lưu cho đến khi đọc lại được tệp của nó.

Tệp: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>Host từ xa không hỗ trợ chế độ terminal.</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>Biểu mẫu xác thực</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>Đang khởi tạo kết nối...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Đã được cấp quyền truy cập</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>Vui lòng nhập thông tin đăng nhập để truy cập</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>Đang xác minh chứng chỉ...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>Người dùng đã ngắt quá trình xác thực</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>Đang chờ người dùng từ xa chấp nhận kết nối...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>Đang chờ Host từ xa...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>Xác thực bảo mật máy chủ tùy chỉnh...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Đang xác thực...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Sai mật khẩu</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>Phía từ xa chưa đặt mật khẩu</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>Sai mật khẩu dùng một lần</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>Người dùng từ xa đã từ chối kết nối</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>Đã xảy ra lỗi xác thực bảo mật Windows</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Truy cập bị từ chối</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>Thông tin đăng nhập không hợp lệ</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>Không thể truy cập Host bằng ngữ cảnh bảo mật hiện tại. Vui lòng nhập thông tin đăng nhập hợp lệ</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>Cần đăng nhập vào máy chủ</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>Máy chủ không phản hồi</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>Lỗi xác thực bảo mật máy chủ tùy chỉnh</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>Đã xảy ra lỗi không xác định!</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>Phương thức xác thực này chưa được bật trong cài đặt của Host từ xa</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>Kết nối bị từ chối do hết thời gian chờ</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Đang chuẩn bị...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>Xác thực %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>Phải bật ít nhất một phương thức xác thực trên Host từ xa.</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>Khóa của Host không khớp với khóa mà Viewer đã lưu trong cài đặt. Điều này có nghĩa là quản trị viên của Host đã đổi khóa, hoặc bạn thực sự đã kết nối đến một máy tính khác đang giả danh Host.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Nếu bạn đã biết trước thay đổi này và tin tưởng khóa mới, hãy bấm &quot;Có&quot; để cập nhật bộ nhớ đệm của Viewer và tiếp tục kết nối.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Nếu bạn muốn tiếp tục kết nối nhưng không cập nhật bộ nhớ đệm, hãy bấm &quot;Không&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Nếu bạn muốn bỏ hẳn kết nối, hãy bấm &quot;Hủy&quot;. Bấm &quot;Hủy&quot; là lựa chọn DUY NHẤT chắc chắn an toàn.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Lưu khóa mới?</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Không thể kết nối.</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>Không khởi tạo được quá trình xác thực.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Cảnh báo bảo mật</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Cảnh báo chứng chỉ. Có thể có vi phạm bảo mật.</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 Số lần thử còn lại: %2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>Đang chuẩn bị %n tệp đã sao chép trên máy tính từ xa...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>Đang nhận %n tệp đã sao chép trên máy tính từ xa: %1 / %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>các tệp chiếm %1, trong khi ở đây chỉ còn trống %2 dung lượng đĩa.</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>các tệp chiếm %1, nhiều hơn mức %2 có thể nhận trong một lần.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>không thể nhận &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>máy tính từ xa đã không liệt kê thư mục &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>có hơn %1 tệp và thư mục.</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>các thư mục của chúng lồng nhau sâu hơn %1 cấp.</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>không tên nào của chúng dùng được ở đây.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>không thể dùng tên &quot;%1&quot; ở đây.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>không thể tạo &quot;%1&quot; ở đây (%2).</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>không thể tạo thư mục chứa chúng ở đây (%1).</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>chúng chưa được nhận.</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>Không thể dán ở đây các tệp đã sao chép trên máy tính từ xa: %1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>Không thể tải sổ địa chỉ %1 từ tệp %2 của sổ. Không thể lưu các thay đổi đối với sổ này, vì vậy các thay đổi bị từ chối cho đến khi tệp bị hỏng được thay thế.</translation>
    </message>
    <message>
        <source>%1 - Copy</source>
        <translation>%1 - Bản sao</translation>
    </message>
</context>
<context>
    <name>TConnectionPropertiesForm</name>
    <message>
        <source>Name of connection:</source>
        <translation>Tên kết nối:</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Kết nối trực tiếp</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>Địa chỉ IP hoặc tên DNS:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Kết nối Internet-ID</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Internet-ID Server:</source>
        <translation>Máy chủ Internet-ID:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Thay đổi...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>Bảo mật bằng mật khẩu đơn</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Lưu mật khẩu</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>Bảo mật Vantrel</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Người dùng:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>Phương thức xác thực:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Mật khẩu đơn</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>Bảo mật Windows</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Bảo mật máy chủ tùy chỉnh</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Bổ sung</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>Tự động đăng nhập (chỉ cho kết nối trực tiếp và kết nối qua máy chủ tùy chỉnh)</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>Kiểm tra trạng thái trực tuyến cho kết nối trực tiếp</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>Cổng của Host:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Dùng IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Máy chủ proxy:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>không có</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Cài đặt proxy...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Chế độ hiển thị</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Bình thường</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Kéo giãn</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Toàn màn hình</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>Toàn màn hình kéo giãn</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>Cuộn chuột nâng cao</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Giữ nguyên tỷ lệ</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>Codec thế hệ mới</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Chất lượng</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Cân bằng</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tốc độ</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>Codec cổ điển</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>Định dạng màu:</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24 bit (16 777 215 màu)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16 bit (65 535 màu)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8 bit (256 màu)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4 bit (16 màu)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>1 bit (2 màu)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>Bật giới hạn FPS</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>Tắt màn hình của Host</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>Khóa chuột và bàn phím của Host</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>Tắt Aero (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>Bỏ hình nền</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>Chụp các cửa sổ trong suốt (alpha-blending)</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>Khóa máy trạm khi ngắt kết nối</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>Đăng xuất phiên kết nối khi ngắt kết nối</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Ghi chú:</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>Thứ tự sắp xếp:</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>Con trỏ chuột cục bộ</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>Dùng hình dạng con trỏ từ xa cho con trỏ cục bộ</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>Đặt hình dạng con trỏ cục bộ thành dấu chấm</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>Dùng hình dạng con trỏ chuẩn</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>Hiển thị con trỏ của máy tính từ xa</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>Bật chế độ chỉ xem</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Luôn luôn</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Không bao giờ</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>Kiểu nhập bàn phím</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>Nhập bằng mã quét (mặc định)</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>Nhập Unicode</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>Đặt làm mặc định cho kết nối mới</translation>
    </message>
    <message>
        <source> General</source>
        <translation> Chung</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> Bảo mật</translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation> Xác thực</translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation> Internet-ID</translation>
    </message>
    <message>
        <source> Network</source>
        <translation> Mạng</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> Chế độ màn hình từ xa</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> Codec</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> Thuộc tính bổ sung</translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> Con trỏ</translation>
    </message>
    <message>
        <source> Keyboard</source>
        <translation> Bàn phím</translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation>Chưa sửa đổi</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>Xác nhận khôi phục</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>Bạn có chắc muốn khôi phục các tham số mặc định không?</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>Thuộc tính kết nối mặc định</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>Thuộc tính: các kết nối đã chọn - %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>Thuộc tính: %1</translation>
    </message>
    <message>
        <source>Internet-ID Server: %1</source>
        <translation>Máy chủ Internet-ID: %1</translation>
    </message>
</context>
<context>
    <name>TEventLogView</name>
    <message>
        <source>Clear</source>
        <translation>Xóa sạch</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Hiện thư mục nhật ký</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>Đang tải tệp xuống</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>Đang tải tệp lên</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>Đang xóa tệp</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Không thể thiết lập kết nối truyền tệp.</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>Đang xóa: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 / %2 (%3%)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Từ: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Đến: %1</translation>
    </message>
    <message>
        <source>Speed: %1/s</source>
        <translation>Tốc độ: %1/giây</translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation>   —   %1 / %2</translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation>Quá trình truyền tệp kết thúc nhưng có lỗi.</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>Đang sao chép tệp</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Từ:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Đến:</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>Tệp hiện tại:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Tổng cộng:</translation>
    </message>
    <message>
        <source>Speed: -</source>
        <translation>Tốc độ: -</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>TFtpCreateBookmarkForm</name>
    <message>
        <source>Add bookmark</source>
        <translation>Thêm dấu trang</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tiêu đề:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Đường dẫn:</translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation>Đang kết nối…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Đã kết nối</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>Máy từ xa không phản hồi</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Mất kết nối</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Truyền tệp</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Ngày sửa đổi</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Máy tính của tôi</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Tệp %1</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>Thư mục tệp</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Ổ đĩa</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>Không thể mở thư mục:
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Không thể thiết lập kết nối truyền tệp.</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>Máy tính từ xa không phản hồi.</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>Máy tính từ xa đã gửi danh sách thư mục không đọc được.</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>Máy tính từ xa đã từ chối truy cập thư mục:
%1

Trên máy Mac, hãy cho phép Host hoặc Agent truy cập tệp: bấm vào biểu tượng của nó trên thanh menu và chọn System access.</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Tài liệu</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Màn hình nền</translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation>Màn hình nền chung</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>Program Data</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>Hãy mở thư mục nguồn và thư mục đích trước.</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>Hãy mở một thư mục trước.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Thư mục mới</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Tên thư mục:</translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation>Không thể tạo thư mục.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>Xóa %n mục đã chọn?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>Không thể đổi tên.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Di chuyển</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>Chạy với người dùng hiện tại</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>Truy cập hệ thống tệp từ xa bằng tài khoản của người dùng đang đăng nhập</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>Chạy với quyền hệ thống</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>Truy cập hệ thống tệp từ xa bằng tài khoản SYSTEM</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>Thêm thư mục hiện tại...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>Quản lý dấu trang...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>Máy tính cục bộ</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>Máy tính từ xa</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>Về gốc (Máy tính của tôi)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Đường dẫn</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 Làm mới</translation>
    </message>
    <message>
        <source>F4 Edit</source>
        <translation>F4 Sửa</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5 Copy</source>
        <translation>F5 Sao chép</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6 Move</source>
        <translation>F6 Di chuyển</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7 NewFolder</source>
        <translation>F7 Thư mục mới</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8 Delete</source>
        <translation>F8 Xóa</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Chế độ</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Dấu trang</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <extracomment>%n counts the files, %1 is their total size (&quot;3.5 MB&quot;)</extracomment>
        <translation>
            <numerusform>%n tệp, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n, %1</source>
        <translation>
            <numerusform>Đã chọn: %n, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>Không sao chép, vì thư mục đích chính là mục đó hoặc nằm bên trong nó:
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>Tệp quá lớn để sửa (%1).
Giới hạn kích thước để sửa là %2.</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>Không thể sửa tệp này: tên của nó không phải là tên tệp thông thường.</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>Đã mất kết nối với máy tính từ xa.</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>Các tệp đã sửa này có những thay đổi mà máy tính từ xa chưa có:
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>Các thao tác sao chép này vẫn đang chạy:
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>Để chúng hoàn tất trước khi cửa sổ đóng? Nếu chọn &quot;Không&quot;, chúng sẽ bị dừng.</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>Tải các thay đổi lên trước khi cửa sổ đóng? Nếu chọn &quot;Không&quot;, chúng chỉ còn trong các bản sao đã sửa.</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>Tải các thay đổi lên và để các thao tác sao chép hoàn tất trước khi cửa sổ đóng? Nếu chọn &quot;Không&quot;, các thay đổi chỉ còn trong các bản sao đã sửa và các thao tác sao chép sẽ bị dừng.</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>Không sao chép toàn bộ hệ thống tệp (&quot;/&quot;).</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>Không sao chép, vì chúng không phải tệp cũng không phải thư mục:
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>Không có chương trình nào được liên kết với &quot;%1&quot;: không thể mở tệp.</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>Không có chương trình nào được liên kết với &quot;%1&quot;: không thể mở tệp.
Bản sao nằm tại %2; các thay đổi lưu ở đó sẽ được tải lên khi cửa sổ này hoạt động trở lại.</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>Các thay đổi đối với %1 chưa được tải lên: tệp trên máy tính từ xa vẫn giữ nội dung cũ.
Bản sao đã sửa của bạn nằm tại %2.</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Không thể dùng tên này: tên không được là &quot;.&quot; hoặc &quot;..&quot; và không được chứa &quot;/&quot;, &quot;\&quot; hoặc ký tự NUL.</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>Không phải tệp hay thư mục, đã bỏ qua: %1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>Không thể sao chép liên kết %1: %2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Không thể tạo thư mục %1</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>Không thể đọc thư mục %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Không thể đọc %1</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>Không thể ghi %1</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>Không sao chép, vì thư mục đích chính là mục đó hoặc nằm bên trong nó: %1</translation>
    </message>
</context>
<context>
    <name>TFtpManageBookmarksForm</name>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Đường dẫn</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>Quản lý dấu trang</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Lên</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Xuống</translation>
    </message>
</context>
<context>
    <name>TInternetIdSettingsForm</name>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Chọn máy chủ Internet-ID</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>Dùng máy chủ mặc định</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Dùng IPv6</translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation>Máy chủ tùy chỉnh:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Cổng:</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>Mã PIN:</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Thỏa thuận cấp phép</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Lưu mật khẩu</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Lưu mật khẩu</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>Không thể tạo thư mục.</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>Host đã gửi một mục không phải tệp cũng không phải thư mục: %1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>Đã xóa tệp/thư mục: %1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>Không tìm thấy tệp/thư mục: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>Chưa xóa được tệp/thư mục: %1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>Host trả về lỗi không xác định %1: %2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>Host nêu một đường dẫn nằm ngoài vùng chọn, đã bỏ qua: %1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>Đã tạo thư mục: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>Không thể tạo thư mục: %1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>Đang tải xuống tệp %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Câu hỏi</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>Tệp &quot;%1&quot; đã tồn tại. Thay thế?</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Đã bỏ qua: %1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>Tệp sẽ bị ghi đè: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>Không thể tạo tệp: %1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>Không thể thay thế tệp: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>Không thể ghi tệp: %1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Tải xuống hoàn tất</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Không thể mở tệp: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>Host trả lời không như mong đợi: %1</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>Quá nhiều mục hoặc cấp thư mục bên dưới %1 (tối đa %2 mục và %3 cấp)</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>Vùng chọn có một mục không phải tệp cũng không phải thư mục: %1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>Đang tải lên tệp %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>Không tìm thấy thư mục: %1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>Tải lên hoàn tất</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>Đã bỏ qua liên kết đến thư mục: %1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Không thể đọc tệp: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Thay thế</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Thay thế tất cả</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Bỏ qua tất cả</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>TNewConnectionForm</name>
    <message>
        <source>New connection</source>
        <translation>Kết nối mới</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>Tên kết nối:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Địa chỉ IP, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; hoặc tên DNS:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Nâng cao</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>TOTPRequestForm</name>
    <message>
        <source>Enter one time password</source>
        <translation>Nhập mật khẩu dùng một lần</translation>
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
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Cập nhật phần mềm</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Kiểm tra cập nhật:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Không bao giờ</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Hằng ngày</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hằng tuần</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Hằng tháng</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>Lần kiểm tra gần nhất:</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>Lần kiểm tra tiếp theo:</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>Kiểm tra cập nhật ngay!</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>Thông báo tích hợp</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>Tắt tự động nhận thông báo</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>Nhận tất cả thông báo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Ngôn ngữ giao diện:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>Chủ đề giao diện:</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Nhật ký kết nối</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>Ghi nhật ký lỗi</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>Lưu vào đĩa</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Hiện thư mục nhật ký</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>Sao lưu sổ địa chỉ</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Thư mục sao lưu</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Duyệt...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>Hiện thư mục sao lưu</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> Cập nhật</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sao lưu</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Mặc định của hệ thống</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Thay đổi ngôn ngữ sẽ có hiệu lực sau khi khởi động lại ứng dụng.</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>Điều khiển nguồn</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Người nhận</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Gỡ bỏ</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Thao tác</translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation>Khởi động lại máy tính từ xa</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Khởi động lại ở chế độ an toàn</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>Tắt máy tính từ xa</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>Đăng xuất người dùng từ xa</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>Khóa máy tính từ xa</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>Đưa máy tính từ xa vào chế độ ngủ</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>Đưa máy tính từ xa vào chế độ ngủ đông</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>Tắt màn hình từ xa</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>Bật màn hình từ xa</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>Điều khiển nguồn - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>Áp dụng thao tác nguồn đã chọn cho %n người nhận?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Cài đặt proxy</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Dùng máy chủ proxy</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Loại proxy:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Máy chủ proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Cổng:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Máy chủ proxy yêu cầu mật khẩu</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Ủy quyền</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Hãy nhập địa chỉ máy chủ proxy.</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>Cửa sổ chính</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>Xem bình thường</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>Xem kéo giãn</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Cài đặt...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Toàn quyền điều khiển</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Gửi Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>Lấy clipboard từ xa</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>Đặt clipboard từ xa</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>Gửi clipboard dưới dạng phím gõ</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>Gửi tổ hợp phím đến máy tính từ xa</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[Điều khiển]</translation>
    </message>
    <message>
        <source>[View]</source>
        <translation>[Xem]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Màn hình</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Chế độ hiển thị</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>Gửi phím</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>Toàn bộ màn hình nền</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (chính)</translation>
    </message>
</context>
<context>
    <name>TRenderFrame</name>
    <message>
        <source>Form</source>
        <translation>Biểu mẫu</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kết nối bị gián đoạn. Đang kết nối lại...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TSimpleUpgradeForm</name>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Địa chỉ:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Cổng:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Dùng IPv6</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>Dấu vân tay của chứng chỉ:</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Sửa máy chủ: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Máy chủ mới</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Trình quản lý máy chủ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Thanh công cụ</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Thêm...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Sửa...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Gỡ bỏ</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Chú ý</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Bạn có chắc muốn gỡ &quot;%1&quot; khỏi danh sách không?</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>Danh sách sổ địa chỉ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation>Bỏ qua các mục đã đánh dấu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Xác thực</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Lưu mật khẩu</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>Tự động đăng nhập</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>Chọn máy chủ:</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Máy chủ...</translation>
    </message>
</context>
<context>
    <name>TSyncServerWindows</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>Tên người dùng hoặc mật khẩu không hợp lệ.</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>Lỗi khóa công khai.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Lỗi sổ địa chỉ.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Cảnh báo bảo mật</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Cảnh báo chứng chỉ. Có thể có vi phạm bảo mật.</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>Khóa của máy chủ không khớp với khóa mà Viewer đã lưu trong cài đặt. Điều này có nghĩa là quản trị viên máy chủ đã đổi khóa, hoặc bạn thực sự đã kết nối đến một máy tính khác đang giả danh máy chủ.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Nếu bạn đã biết trước thay đổi này và tin tưởng khóa mới, hãy bấm &quot;Có&quot; để cập nhật bộ nhớ đệm của Viewer và tiếp tục kết nối.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Nếu bạn muốn tiếp tục kết nối nhưng không cập nhật bộ nhớ đệm, hãy bấm &quot;Không&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Nếu bạn muốn bỏ hẳn kết nối, hãy bấm &quot;Hủy&quot;. Bấm &quot;Hủy&quot; là lựa chọn DUY NHẤT chắc chắn an toàn.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Lưu khóa mới?</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>Dấu vân tay SHA-1: %1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>Có sổ địa chỉ mới</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>Trên máy chủ có một sổ địa chỉ đồng bộ mới dành cho bạn. Bạn muốn làm gì?</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>Hiện danh sách sổ địa chỉ</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>Phiên bản của máy chủ không được hỗ trợ.</translation>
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
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Đặt lại thu phóng</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Phiên</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>Ngữ cảnh người dùng</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>Người dùng hiện tại</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>Tài khoản hệ điều hành…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>Đăng nhập bằng tên người dùng và mật khẩu của một tài khoản trên máy tính từ xa</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Xem</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>Command Prompt</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>Shell mặc định</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>Tài khoản hệ điều hành (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>Không có người dùng nào đăng nhập</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>Phiên đã dừng</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Chưa kết nối</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Đang kết nối…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Đã kết nối</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>Phiên đang chạy</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Mất kết nối</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>Ủy quyền thất bại</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>Host từ xa không cho phép đăng nhập bằng tài khoản hệ điều hành.</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>Host từ xa không hỗ trợ chế độ terminal.</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Đã đóng kết nối</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>Đăng nhập bị từ chối</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>Máy tính từ xa đã từ chối đăng nhập với tư cách &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Đăng nhập bằng tài khoản hệ điều hành</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>Hãy kiểm tra tên người dùng và mật khẩu, rồi đăng nhập lại.</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Đăng nhập bằng tài khoản hệ điều hành</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>Nhập tên người dùng và mật khẩu của một tài khoản trên %1.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>Mật khẩu được gửi đến Host qua kết nối mã hóa và không được lưu lại.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Đăng nhập</translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>Tin nhắn văn bản</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Người nhận</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Gỡ bỏ</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Tin nhắn</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>Không đóng cửa sổ này sau khi gửi</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>Tin nhắn văn bản - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>Gửi tin nhắn đến %n người nhận?</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>Không còn người nhận nào. Đóng cửa sổ và hủy tin nhắn?</translation>
    </message>
</context>
</TS>
