...
sptdc-host: 289 records read, 284 stored, 5 rejected; rejection report: .*StatsSPTDC_28_12_2024\.txt
sptdc-host: 280 counted, 4 dupes, 5 rejected
sptdc-host:   3 INCORRECT RECIEVED LOCATOR !!!
sptdc-host:   1 NO CONTEST BAND !!!
sptdc-host:   1 NO CONTEST MODE !!!
...
