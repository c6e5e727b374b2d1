psid
psia
feet/sec
ft3/sec
lbm/sec
feet
inches
inches
inches
feet2
lbm/ft3
Btu/lbm
0
2
,psia
0,0.8,lbm/sec
3,0.02,inches
 0 
(Unspecified)

,inches
1,inches
,inches
,inches
50,feet
0,70,deg. F
1,50,psia
0,,,,,0
Method=  3 
Segment Units= None
Segments= 20.000002
Test Air
Ideal Gas
Reference
Calculated


Exit Pressure Type= 0
