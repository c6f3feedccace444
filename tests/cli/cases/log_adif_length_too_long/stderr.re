sptdc-host: warning: too-long\.adi: record 1: the value of CALL \("G3XTT\\x0A<QS"\) holds the start of the next tag: its length is too long; it is read up to that tag, and the field it took in is lost
sptdc-host: warning: record 1 without a readable QSO_DATE and TIME_ON: passed last, in log order
sptdc-host: 1 records read, 1 stored, 0 rejected; .*
sptdc-host: 1 counted, 0 dupes, 0 rejected
...
