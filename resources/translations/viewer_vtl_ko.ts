<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>IP 주소/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>연결 유형</translation>
    </message>
    <message id="xvm.addressbook.col.status">
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message id="xvm.addressbook.col.ping">
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message id="xvm.addressbook.col.sort-order">
        <source>Sort order</source>
        <translation>정렬 순서</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>자동 로그온</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>마지막 IP</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>업데이트 필요</translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation>메모</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message id="xvm.su.state-queued">
        <source>Queued</source>
        <translation>대기 중</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>건너뜀: 에이전트</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>건너뜀: 최신 버전</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>로그인 중...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>보내는 중...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>호스트 대기 중... %1 남음</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>업데이트됨</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>업데이트되지 않음</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>응답 없음</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>연결할 수 없음</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>연결이 주소록에서 제거됨</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>에이전트는 새 파일을 다운로드하여 업데이트됩니다</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>이미 %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>연결 중입니다. 명령이 실행되는 동안 호스트가 패키지를 다운로드합니다</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>명령을 보내기 위해 로그인 중</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>인증에 실패하여 명령을 보내지 않았습니다</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>호스트가 오프라인이어서 명령을 보내지 않았습니다</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>로그인이 완료되지 않아 명령을 보내지 않았습니다</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>연결이 끊어져 명령이 전달되지 않았습니다</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>%1에 명령이 전달되었으며 호스트가 설치 중입니다</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>%1에 명령을 보낸 후 연결이 끊어졌습니다(호스트가 설치 중일 수 있음)</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>호스트가 아직 %1 버전으로 온라인 상태입니다</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>호스트가 오프라인으로 전환됨(설치 중)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>호스트가 다시 시작되었지만 %2분 후에도 %1 버전으로 보고됩니다. 호스트 로그를 확인하십시오</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>%2분 후에도 호스트가 %1 버전으로 온라인 상태이며 오프라인으로 전환된 적이 없습니다. 호스트의 원격 업데이트 권한과 인터넷 연결을 확인하십시오</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>명령 후 %1분 동안 연결 없음</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>사용자가 중지함</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>호스트 업데이트</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>호스트 %1대에 대해 시작됨, 대상 버전 %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>완료: 업데이트 %1, 실패 %2, 건너뜀 %3 (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>호스트 업데이트 보고서</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>대상 버전: %1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>시작 %1, 완료 %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>호스트: %1, 업데이트됨: %2, 실패: %3, 건너뜀: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>주소 또는 ID</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message id="xvm.su.col-result">
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message id="xvm.su.col-details">
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message id="xvm.su.caption">
        <source>Update Hosts</source>
        <translation>호스트 업데이트</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>호스트 선택</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>호스트 업데이트</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>버전 %1(으)로 업데이트할 호스트를 선택하십시오</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>업데이트할 호스트를 선택하십시오</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>최신 버전 호스트 표시</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>오프라인 호스트 표시</translation>
    </message>
    <message id="xvm.su.col-os">
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message id="xvm.su.col-status">
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message id="xvm.su.col-note">
        <source>Note</source>
        <translation>비고</translation>
    </message>
    <message id="xvm.su.status-online">
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message id="xvm.su.status-offline">
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message id="xvm.su.note-unknown">
        <source>Version unknown</source>
        <translation>버전 알 수 없음</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>오래된 버전</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>최신 버전</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>선택됨: %1/%2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>선택 항목 체크</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>선택 항목 체크 해제</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>호스트를 하나 이상 선택하십시오.</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>현재 호스트 버전을 확인할 수 없습니다. 인터넷 연결을 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>호스트를 버전 %1(으)로 업데이트하는 중</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>호스트 %2대 중 %1대 완료, 경과 시간 %3</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>명령 후 각 호스트가 다시 온라인 상태가 될 때까지 %1분을 기다립니다.</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>업데이트됨</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>보내는 중</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>호스트 대기 중</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>대기 중</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>업데이트되지 않음</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>응답 없음</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>연결할 수 없음</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>건너뜀</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>이 창을 닫아도 업데이트는 계속됩니다. [관리] &gt; [호스트 업데이트]에서 다시 열 수 있습니다.</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>업데이트 완료</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>업데이트 중지됨</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>호스트 버전 %1(으)로의 업데이트가 %2에 완료되었습니다(%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>호스트 버전 %1(으)로의 업데이트가 %2에 중지되었습니다(%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>호스트 %1대에 보냄, %2대 건너뜀</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>확인 필요 (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>건너뜀 (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>업데이트됨 (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>실패한 항목 다시 시도 (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>주소록에서 선택</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>다른 호스트 업데이트...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>보고서 복사</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>다른 이름으로 저장...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>호스트가 응답하지 않습니까? &lt;a href=&quot;%1&quot;&gt;시작되지 않는 호스트를 해결하는 방법&lt;/a&gt;을 참조하십시오.</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>텍스트 파일 (*.txt)|*.txt</translation>
    </message>
</context>
<context>
    <name>ConnectionColumns</name>
    <message>
        <source>Direct</source>
        <translation>직접</translation>
    </message>
    <message>
        <source>Internet-ID: %1</source>
        <translation>Internet-ID: %1</translation>
    </message>
    <message>
        <source>Internet-ID: public</source>
        <translation>Internet-ID: 공용</translation>
    </message>
    <message>
        <source>Logged on</source>
        <translation>로그온됨</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>오프라인/알 수 없음</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>기본 창</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>주소록</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>연결 로그</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>연결 추가...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>새 연결을 추가합니다</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>연결 가져오기...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>파일에서 연결을 가져옵니다</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>연결 내보내기...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>연결을 파일로 내보냅니다</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>주소록 관리자...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>속성...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>연결 속성</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>항목 삭제</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>로그온</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>호스트 업데이트...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>로그오프</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>전체 제어</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>보기 전용</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>Vantrel 정보...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>Vantrel 정보</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>폴더 추가</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>전원 제어</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>문자 메시지</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>터미널</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>기본 연결 속성...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>사용권 계약...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>사용권 계약</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>업데이트 확인...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>새 버전 확인</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>온라인 도움말</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>패널 레이아웃 초기화</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>탐색 창 표시</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>연결 로그 표시</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>서버 관리자...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>서버 관리자</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>옵션...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>프로그램 옵션</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>로그인 중...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>사용자 이름 동작</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>손상된 주소록</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>주소록 &quot;%1&quot;을(를) 불러올 수 없습니다. 파일과 해당 파일의 백업 사본이 모두 손상되었습니다.

파일: %2

[그대로 두기]를 선택하면 파일은 변경되지 않습니다. 파일을 다시 읽을 수 있을 때까지 주소록은 비어 있으며 저장되지 않습니다. [빈 주소록으로 바꾸기]를 선택하면 손상된 파일은 다른 이름으로 같은 위치에 보관됩니다.</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>그대로 두기</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>빈 주소록으로 바꾸기</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>주소록 &quot;%1&quot;의 손상된 파일을 옮길 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>주소록 파일 (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>연결 내보내기</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>선택한 파일로 연결을 내보내지 못했습니다.</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>연결 가져오기</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>선택한 파일은 올바른 주소록이 아닙니다.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>주소록 오류입니다.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>설정 초기화</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>테스트 텍스트</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>%1에 로그인 중</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>작업을 수행할 수 없습니다. 액세스가 거부되었습니다.</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>동기화 서버에 액세스할 수 없거나, 오프라인이거나, 액세스가 거부되었습니다.</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>다시 시작 확인</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>패널 레이아웃을 초기화하려면 응용 프로그램을 다시 시작해야 합니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>가져오기 완료: %1, %2 추가됨.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>연결 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>폴더 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>주소록 오류입니다.</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>작업을 수행할 수 없습니다. 동기화 서버에 액세스할 수 없거나 오프라인입니다.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>액세스가 거부되었습니다.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>이 메시지를 다시 표시하지 않음</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>자세한 정보</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>새 버전을 사용할 수 있습니다. 다운로드 페이지를 여시겠습니까?</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>새 버전을 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>업데이트를 확인하는 중 알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>최신 버전을 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>웹 브라우저를 시작할 수 없습니다. 새 버전은 다음 위치에서 제공됩니다: %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>저작권</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. All rights reserved.</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>사용권 계약...</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>웹 사이트: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>버전: %1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>Qt 빌드 시 OpenSSL 버전: %1</translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation>Qt가 사용하는 OpenSSL 버전: %1</translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation>외부 OpenSSL 버전: %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>새 주소록 추가</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>주소록 종류</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>로컬</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>원격(동기화)</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>주소록 저장 위치</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>새 주소록 파일 만들기</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>기존 주소록 파일 열기</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>사용 가능한 주소록</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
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
        <translation>주소록 편집</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>주소록 이름</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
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
        <translation>주소록 관리자</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>새 주소록 추가...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>새 주소록 추가</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>주소록 편집...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>주소록 편집</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>주소록 삭제...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>주소록 삭제</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>위로 이동...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>아래로 이동...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>같은 경로의 주소록이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>목록에서 &quot;%1&quot;을(를) 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>클라우드</translation>
    </message>
    <message>
        <source>local</source>
        <translation>로컬</translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation>(파일을 찾을 수 없음) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>이 주소록의 파일이 손상되어 불러오지 않았습니다. 파일은 변경 없이 그대로 유지됩니다. 파일을 다시 읽을 수 있을 때까지 주소록은 비어 있으며 저장되지 않습니다.

파일: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>터미널</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>원격 호스트가 터미널 모드를 지원하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>인증 양식</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>연결을 초기화하는 중...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>액세스 허용됨</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>액세스 자격 증명을 입력하십시오</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>인증서를 확인하는 중...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>사용자가 인증을 중단했습니다</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>원격 사용자가 연결을 수락하기를 기다리는 중...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>원격 호스트를 기다리는 중...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>사용자 지정 서버 보안 인증 중...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>인증하는 중...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>잘못된 암호</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>원격 측에 암호가 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>잘못된 일회용 암호</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>원격 사용자가 연결을 거부했습니다</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>Windows 보안 인증 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>액세스 거부됨</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>잘못된 사용자 자격 증명</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>현재 보안 컨텍스트로 호스트에 액세스할 수 없습니다. 올바른 자격 증명을 입력하십시오</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>서버 로그인 필요</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>서버에서 응답이 없습니다</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>사용자 지정 서버 보안 인증 오류</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>알 수 없는 오류가 발생했습니다!</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>이 인증 방법은 원격 호스트 설정에서 사용하도록 설정되어 있지 않습니다</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>시간 초과로 연결이 거부되었습니다</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>준비하는 중...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>인증 %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>원격 호스트에서 인증 방법을 하나 이상 사용하도록 설정해야 합니다.</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>호스트의 키가 Viewer 설정에 캐시된 키와 일치하지 않습니다. 호스트 관리자가 키를 변경했거나, 실제로는 호스트로 위장한 다른 컴퓨터에 연결되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>이 변경을 예상했고 새 키를 신뢰한다면 &quot;예&quot;를 눌러 Viewer의 캐시를 업데이트하고 연결을 계속하십시오.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>캐시를 업데이트하지 않고 연결을 계속하려면 &quot;아니요&quot;를 누르십시오.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>연결을 완전히 중단하려면 &quot;취소&quot;를 누르십시오. &quot;취소&quot;만이 확실하게 안전한 선택입니다.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>새 키를 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>인증 프로세스를 초기화하지 못했습니다.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>보안 경고</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>인증서 경고입니다. 보안 위반 가능성이 있습니다.</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 남은 시도 횟수: %2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>원격 컴퓨터에서 복사한 파일 %n개를 준비하는 중...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>원격 컴퓨터에서 복사한 파일 %n개를 받는 중: %2 중 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>파일 크기는 %1이지만 여기의 디스크 여유 공간은 %2뿐입니다.</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>파일 크기는 %1(으)로, 한 번에 받을 수 있는 %2보다 큽니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>&quot;%1&quot;을(를) 받을 수 없습니다(%2).</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>원격 컴퓨터가 &quot;%1&quot; 폴더의 목록을 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>파일과 폴더가 %1개를 넘습니다.</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>폴더가 %1단계보다 깊게 중첩되어 있습니다.</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>어떤 파일 이름도 여기에서 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>&quot;%1&quot; 이름은 여기에서 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>여기에 &quot;%1&quot;을(를) 만들 수 없습니다(%2).</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>파일을 넣을 폴더를 여기에 만들 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>파일을 받지 못했습니다.</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>원격 컴퓨터에서 복사한 파일을 여기에 붙여넣을 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>주소록 %1을(를) 파일 %2에서 로드할 수 없습니다. 변경 내용을 저장할 수 없으므로 손상된 파일을 바꿀 때까지 변경이 거부됩니다.</translation>
    </message>
    <message>
        <source>%1 - Copy</source>
        <translation>%1 - 복사본</translation>
    </message>
</context>
<context>
    <name>TConnectionPropertiesForm</name>
    <message>
        <source>Name of connection:</source>
        <translation>연결 이름:</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>직접 연결</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>IP 주소 또는 DNS 이름:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Internet-ID 연결</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Internet-ID Server:</source>
        <translation>Internet-ID 서버:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>변경...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>단일 암호 보안</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>암호 저장</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>Vantrel 보안</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>사용자:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>인증 방법:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>단일 암호</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>Windows 보안</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>사용자 지정 서버 보안</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>자동 로그온(직접 연결 및 사용자 지정 서버 연결만)</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>직접 연결의 온라인 상태 확인</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>호스트 포트:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 사용</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>프록시 서버:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>프록시 설정...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>보기 모드</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>늘이기</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>전체 화면 늘이기</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>고급 마우스 스크롤</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>가로세로 비율 유지</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>차세대 코덱</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질 우선</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도 우선</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>클래식 코덱</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>색 형식:</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24비트(16 777 215색)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16비트(65 535색)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8비트(256색)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4비트(16색)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>1비트(2색)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>FPS 제한 사용</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>호스트 화면 끄기</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>호스트의 마우스 및 키보드 잠금</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>Aero 사용 안 함(Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>바탕 화면 배경 제거</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>알파 블렌딩 창 캡처</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>연결 끊을 때 워크스테이션 잠금</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>연결 끊을 때 세션 로그오프</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>메모:</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>정렬 순서:</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>로컬 마우스 포인터</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>원격 커서 모양을 로컬 커서에 적용</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>로컬 커서 모양을 점으로 설정</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>표준 커서 모양 사용</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>원격 컴퓨터 커서 표시 방식</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>보기 전용 모드 사용</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>항상</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>키보드 입력 모델</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>스캔 코드 입력(기본값)</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>유니코드 입력</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>새 연결의 기본값으로 설정</translation>
    </message>
    <message>
        <source> General</source>
        <translation> 일반</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> 보안</translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation> 인증</translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation> Internet-ID</translation>
    </message>
    <message>
        <source> Network</source>
        <translation> 네트워크</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> 원격 화면 모드</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> 코덱</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> 추가 속성</translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> 커서</translation>
    </message>
    <message>
        <source> Keyboard</source>
        <translation> 키보드</translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation>변경 안 됨</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>복원 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>기본 매개 변수로 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>기본 연결 속성</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>속성: 선택한 연결 - %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>속성: %1</translation>
    </message>
    <message>
        <source>Internet-ID Server: %1</source>
        <translation>Internet-ID 서버: %1</translation>
    </message>
</context>
<context>
    <name>TEventLogView</name>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>로그 폴더 표시</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>파일 다운로드 중</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>파일 업로드 중</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>파일 삭제 중</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>파일 전송 연결을 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>삭제 중: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%2 중 %1 (%3%)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>원본: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>대상: %1</translation>
    </message>
    <message>
        <source>Speed: %1/s</source>
        <translation>속도: %1/s</translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation>   —   %2 중 %1</translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation>파일 전송이 완료되었지만 오류가 있었습니다.</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>파일 복사 중</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>원본:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>대상:</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>현재 파일:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>전체:</translation>
    </message>
    <message>
        <source>Speed: -</source>
        <translation>속도: -</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TFtpCreateBookmarkForm</name>
    <message>
        <source>Add bookmark</source>
        <translation>책갈피 추가</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>제목:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>경로:</translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation>연결 중…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>원격 측 응답 없음</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>연결 끊어짐</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - 파일 전송</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>내 컴퓨터</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 파일</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>파일 폴더</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>폴더를 열 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>파일 전송 연결을 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>원격 컴퓨터가 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>원격 컴퓨터가 읽을 수 없는 폴더 목록을 보냈습니다.</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>원격 컴퓨터가 폴더에 대한 액세스를 거부했습니다:
%1

Mac에서는 호스트 또는 에이전트가 파일에 액세스하도록 허용하십시오. 메뉴 막대에서 해당 아이콘을 클릭하고 [시스템 액세스]를 선택합니다.</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation>공용 바탕 화면</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>프로그램 데이터</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>먼저 원본 폴더와 대상 폴더를 여십시오.</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>먼저 폴더를 여십시오.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>폴더 이름:</translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation>폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>선택한 항목 %n개를 삭제하시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>이름을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>현재 사용자로 실행</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>로그온한 사용자 계정으로 원격 파일 시스템에 액세스합니다</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>시스템으로 실행</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>SYSTEM 계정으로 원격 파일 시스템에 액세스합니다</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>현재 폴더 추가...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>책갈피 관리...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>로컬 컴퓨터</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>원격 컴퓨터</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>루트로 이동(내 컴퓨터)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 새로 고침</translation>
    </message>
    <message>
        <source>F4 Edit</source>
        <translation>F4 편집</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5 Copy</source>
        <translation>F5 복사</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6 Move</source>
        <translation>F6 이동</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7 NewFolder</source>
        <translation>F7 새 폴더</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8 Delete</source>
        <translation>F8 삭제</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>책갈피</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <extracomment>%n counts the files, %1 is their total size (&quot;3.5 MB&quot;)</extracomment>
        <translation>
            <numerusform>파일 %n개, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n, %1</source>
        <translation>
            <numerusform>선택됨: %n, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>대상이 항목 자체이거나 그 안에 있으므로 복사하지 않았습니다:
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>파일이 너무 커서 편집할 수 없습니다(%1).
편집 가능한 크기 제한은 %2입니다.</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>이 파일은 편집할 수 없습니다: 이름이 일반 파일 이름이 아닙니다.</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>원격 컴퓨터와의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>다음 편집한 파일에 원격 컴퓨터에 아직 없는 변경 내용이 있습니다:
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>다음 복사가 아직 실행 중입니다:
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>창을 닫기 전에 복사를 완료하시겠습니까? &quot;아니요&quot;를 선택하면 복사가 중지됩니다.</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>창을 닫기 전에 변경 내용을 업로드하시겠습니까? &quot;아니요&quot;를 선택하면 변경 내용은 편집한 복사본에만 남습니다.</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>창을 닫기 전에 변경 내용을 업로드하고 복사를 완료하시겠습니까? &quot;아니요&quot;를 선택하면 변경 내용은 편집한 복사본에만 남고 복사는 중지됩니다.</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>전체 파일 시스템(&quot;/&quot;)은 복사하지 않습니다.</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>파일도 폴더도 아니므로 복사하지 않았습니다:
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>&quot;%1&quot;에 연결된 프로그램이 없어 열 수 없습니다.</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>&quot;%1&quot;에 연결된 프로그램이 없어 열 수 없습니다.
복사본은 %2에 있습니다. 그곳에 저장한 변경 내용은 이 창이 다시 활성화될 때 업로드됩니다.</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>%1의 변경 내용을 업로드하지 못했습니다. 원격 컴퓨터의 파일은 이전 내용을 유지합니다.
편집한 복사본은 %2에 있습니다.</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>이 이름은 사용할 수 없습니다: 이름은 &quot;.&quot; 또는 &quot;..&quot;일 수 없으며 &quot;/&quot;, &quot;\&quot; 또는 NUL 문자를 포함할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>파일이나 폴더가 아니므로 제외함: %1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>링크 %1을(를) 복사할 수 없음: %2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>폴더 %1을(를) 만들 수 없음</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>폴더 %1을(를) 읽을 수 없음</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>%1을(를) 읽을 수 없음</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>%1에 쓸 수 없음</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>대상이 항목 자체이거나 그 안에 있으므로 복사하지 않았습니다: %1</translation>
    </message>
</context>
<context>
    <name>TFtpManageBookmarksForm</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>책갈피 관리</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래로</translation>
    </message>
</context>
<context>
    <name>TInternetIdSettingsForm</name>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Internet-ID 서버 선택</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>기본 서버 사용</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 사용</translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation>사용자 지정 서버:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>PIN 코드:</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>사용권 계약</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>암호 저장</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>암호 저장</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>호스트가 파일도 폴더도 아닌 항목을 보냈습니다: %1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>파일/디렉터리 삭제됨: %1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>파일/디렉터리를 찾을 수 없음: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>파일/디렉터리가 삭제되지 않음: %1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>호스트가 알 수 없는 오류 %1을(를) 반환했습니다: %2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>호스트가 선택 범위 밖의 경로를 지정하여 건너뜀: %1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>디렉터리 만들어짐: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>디렉터리를 만들 수 없음: %1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>파일 다운로드 중 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>파일 &quot;%1&quot;이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>건너뜀: %1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>파일을 덮어씁니다: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>파일을 만들 수 없음: %1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>파일을 바꿀 수 없음: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>파일에 쓸 수 없음: %1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>파일을 열 수 없음: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>호스트에서 예기치 않은 응답 %1을(를) 받았습니다</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>%1 아래의 항목 또는 폴더 수준이 너무 많습니다(최대 항목 %2개, 수준 %3개)</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>선택 항목에 파일도 폴더도 아닌 항목이 있습니다: %1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>파일 업로드 중 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>디렉터리를 찾을 수 없음: %1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>업로드 완료</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>폴더에 대한 링크를 건너뜀: %1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>파일을 읽을 수 없음: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>모두 바꾸기</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>모두 건너뛰기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TNewConnectionForm</name>
    <message>
        <source>New connection</source>
        <translation>새 연결</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>연결 이름:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP 주소, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; 또는 DNS 이름:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TOTPRequestForm</name>
    <message>
        <source>Enter one time password</source>
        <translation>일회용 암호를 입력하십시오</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>업데이트 확인:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>마지막 확인:</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>다음 확인:</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>지금 업데이트 확인!</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>기본 제공 알림</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>알림 자동 가져오기 사용 안 함</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>모든 알림 가져오기</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>인터페이스 언어:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>인터페이스 테마:</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>연결 로그</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>오류 로깅</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>디스크에 저장</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>로그 폴더 표시</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>주소록 백업</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>백업 디렉터리</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>백업 폴더 표시</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> 업데이트</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>인터페이스</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>언어 변경 내용은 응용 프로그램을 다시 시작한 후에 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>전원 제어</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>받는 사람</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation>원격 컴퓨터 다시 시작</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>안전 모드로 다시 시작</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>원격 컴퓨터 종료</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>원격 사용자 로그오프</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>원격 컴퓨터 잠금</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>원격 컴퓨터를 절전 모드로 전환</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>원격 컴퓨터를 최대 절전 모드로 전환</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>원격 디스플레이 끄기</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>원격 디스플레이 켜기</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>전원 제어 - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>선택한 전원 동작을 받는 사람 %n명에게 적용하시겠습니까?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>프록시 설정</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>프록시 서버 사용</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>프록시 유형:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>프록시 서버:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>프록시 서버에 암호 필요</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>인증</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>프록시 서버 주소를 지정하십시오.</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>기본 창</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>보통 보기</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>늘이기 보기</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>설정...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>전체 제어</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Ctrl+Alt+Del 보내기</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>원격 클립보드 가져오기</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>원격 클립보드 설정</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>클립보드를 키 입력으로 보내기</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>원격 컴퓨터에 키 조합을 보냅니다</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[제어]</translation>
    </message>
    <message>
        <source>[View]</source>
        <translation>[보기]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>모니터</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>보기 모드</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>키 보내기</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>전체 바탕 화면</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (기본)</translation>
    </message>
</context>
<context>
    <name>TRenderFrame</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;연결이 중단되었습니다. 다시 연결하는 중...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TSimpleUpgradeForm</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>주소:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 사용</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>인증서 지문:</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>서버 편집: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>새 서버</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>서버 관리자</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>추가...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>편집...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>목록에서 &quot;%1&quot;을(를) 제거하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>주소록 목록</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation>체크한 항목 건너뛰기</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>인증</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>암호 저장</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>자동으로 로그인</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>서버 선택:</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>서버...</translation>
    </message>
</context>
<context>
    <name>TSyncServerWindows</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>사용자 이름 또는 암호가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>공개 키 오류입니다.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>주소록 오류입니다.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>보안 경고</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>인증서 경고입니다. 보안 위반 가능성이 있습니다.</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>서버의 키가 Viewer 설정에 캐시된 키와 일치하지 않습니다. 서버 관리자가 키를 변경했거나, 실제로는 서버로 위장한 다른 컴퓨터에 연결되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>이 변경을 예상했고 새 키를 신뢰한다면 &quot;예&quot;를 눌러 Viewer의 캐시를 업데이트하고 연결을 계속하십시오.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>캐시를 업데이트하지 않고 연결을 계속하려면 &quot;아니요&quot;를 누르십시오.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>연결을 완전히 중단하려면 &quot;취소&quot;를 누르십시오. &quot;취소&quot;만이 확실하게 안전한 선택입니다.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>새 키를 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>SHA-1 지문: %1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>새 주소록을 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>서버에 새 동기화 주소록이 있습니다. 어떻게 하시겠습니까?</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>주소록 목록 표시</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>서버 버전이 지원되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>TTerminalForm</name>
    <message>
        <source>%1 - Terminal</source>
        <translation>%1 - 터미널</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>확대/축소 초기화</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>셸</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>사용자 컨텍스트</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>현재 사용자</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>OS 계정…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>원격 컴퓨터 계정의 사용자 이름과 암호로 로그인합니다</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>터미널</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>명령 프롬프트</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>기본 셸</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>OS 계정(%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>로그온한 사용자가 없습니다</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>세션이 중지됨</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결되지 않음</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>연결 중…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>세션 실행 중</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>연결 끊어짐</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>인증 실패</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>원격 호스트에서 OS 계정으로 로그인하는 것을 허용하지 않습니다.</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>원격 호스트가 터미널 모드를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>연결이 닫힘</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>로그인 거부됨</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>원격 컴퓨터가 &quot;%1&quot;(으)로 로그인하는 것을 거부했습니다.</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>OS 계정으로 로그인</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>사용자 이름과 암호를 확인한 다음 다시 로그인하십시오.</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>OS 계정으로 로그인</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>%1의 계정 사용자 이름과 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>암호는 암호화된 연결을 통해 호스트로 전송되며 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>문자 메시지</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>받는 사람</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>보낸 후 이 창을 닫지 않음</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>문자 메시지 - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>받는 사람 %n명에게 메시지를 보내시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>받는 사람이 남아 있지 않습니다. 창을 닫고 메시지를 삭제하시겠습니까?</translation>
    </message>
</context>
</TS>
