date,time,call,sent,received,km,points,verdict,note
2024-12-28,2130,N3YHH,FN42,FN10,547,2,counted,
...
2024-12-29,1143,N3FUM,FN42,FN00,703,2,counted,past 14 hours of operating
