SPTDC TEST Contest 28\.12\.2024
\tContestant: K1ZZT[ ]
Band\tQSOs\tPoints
160m\t 2\t  21
Total\t 2\t  21
...
