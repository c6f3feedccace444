sptdc-host: warning: no QSO of the log has a sent exchange \(STX_STRING, MY_GRIDSQUARE, or the sent locator of a Cabrillo QSO line\), so the plug-in refuses them all: give your own locator with --grid LOC
sptdc-host: 2 records read, 0 stored, 2 rejected; .*
sptdc-host: 0 counted, 0 dupes, 2 rejected
sptdc-host:   2 Not full control number recieved !!!
...
